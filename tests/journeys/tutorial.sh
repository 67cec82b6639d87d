#!/usr/bin/env bash
# The tutorial to its end, by touch, as a new player takes it: the Shield put into its slot by a click
# on it and one on the slot, the tutorial restarted from the pause screen; then each lesson's card
# read, the Shield dragged into its slot before the run and tapped before the spikes, a stop under the
# crusher, a hop, a leap, the coins, the flag, and the finish; then on to the world map.
set -euo pipefail
playtest="$1"
. "$(dirname "$0")/lib.sh"
journey_start
{
    lesson "Drag the SHIELD" board
    echo "until text Tap to run"
    echo "tap Shield"
    echo "tap Slot0"
    echo "wait 0.5"
    echo "shot $shots/tutorial_clicked.png"
    echo "state"
    echo "tap Pause"
    echo "until text Tutorial"
    echo "wait 1"
    echo "tap Restart"
    echo "until text Do you want to restart level?"
    echo "wait 1"
    echo "tap Main"
    echo "until scene loadScene"
    lesson "Drag the SHIELD" board2
    echo "until text Tap to run"
    echo "drag Shield Slot0"
    echo "shot $shots/tutorial_slotted.png"
    tutorial_lessons
    echo "wait 2"
    echo "shot $shots/tutorial_end.png"
    echo "state"
    echo "tap Next"
    echo "until scene Mundo"
    echo "state"
} >"$work/tutorial.play"
"$playtest" --data-dir "$work/data" --seed 6 --scene Tutorial "$work/tutorial.play" >"$work/state" 2>"$work/log" ||
    { cat "$work/log"; exit 1; }
sed -n 2p "$work/state" | grep -q '"won":true' || { cat "$work/state"; echo "the tutorial was not finished"; exit 1; }
sed -n 3p "$work/state" | grep -q '"scenes":\["Mundo"\]' || { sed -n 3p "$work/state"; echo "next did not lead to the map"; exit 1; }
echo "tutorial journey: ok"
