#!/usr/bin/env bash
# A new player by touch from the first splash: the intro skipped, the opening tour on the world map,
# the tutorial from its icon, the starter stock on the power-up board of level 1, level 1 won from its
# icon and stage window, and back on the map the store tour pressed through its four messages, with
# level 2's icon open afterwards.
set -euo pipefail
playtest="$1"
. "$(dirname "$0")/lib.sh"
journey_start
source "$(dirname "$0")/lib.sh"
run=$(recorded_run w1c0c0l1)
{
    printf 'until text I Agree\ntap I Agree\n'
    echo "until scene hq"
    echo "until text King Grumbold"
    printf 'down 0 0.5 0.5\nwait 0.1\nup 0\nuntil text Tap again to skip\ndown 0 0.5 0.5\nwait 0.1\nup 0\n'
    echo "until scene Mundo"
    # The opening tour opens the first castle by itself; before the tutorial only its icon shows.
    echo "wait 9"
    echo "shot $shots/new_opening_tour.png"
    echo "state"
    echo "tap Tutorial"
    echo "until scene Tutorial"
    tutorial_run
    # The second opening tour; the starter stock comes with this visit.
    echo "wait 5"
    echo "shot $shots/new_board.png"
    echo "tap Level1"
    echo "until text PLAY"
    echo "wait 1"
    echo "shot $shots/new_stage_window.png"
    echo "tap PLAY"
    echo "until scene w1c0c0l1"
    echo "until text Tap to run"
    echo "wait 1"
    echo "shot $shots/new_power_ups.png"
    echo "state"
    echo "$run"
    echo "until text Next"
    echo "wait 3"
    echo "tap Exit"
    echo "until text Do you want to exit the level?"
    echo "wait 1"
    echo "tap Main"
    echo "until scene Mundo"
    echo "until text Press to continue"
    for i in 1 2 3 4; do
        echo "wait 1"
        echo "shot $shots/new_store_tour_$i.png"
        echo "state"
        echo "tap Press to continue"
    done
    echo "wait 3"
    echo "shot $shots/new_after_tour.png"
    echo "tap Castle0"
    echo "wait 4"
    echo "tap Level2"
    echo "until text PLAY"
    echo "wait 1"
    echo "shot $shots/new_level2.png"
    echo "state"
} >"$work/new.play"
"$playtest" --data-dir "$work/data" --seed 8 "$work/new.play" >"$work/state" 2>"$work/log" ||
    { tail -40 "$work/log"; exit 1; }
line() { sed -n "$1p" "$work/state"; }
# After the tutorial and the second opening tour: 21 checkpoint credits, and on the power-up board
# 3 Fast, 1 Teleport, 3 Slow and 3 Shield.
grep -q '"scenes":\["w1c0c0l1","LevelBase"\]' <(line 2) || { line 2; echo "play did not lead to level 1"; exit 1; }
grep -q '"3","1","3","3"' <(line 2) || { line 2; echo "the starter power-ups are not on the board"; exit 1; }
grep -q '"21"' <(line 2) || { line 2; echo "the starter checkpoint credits are not shown"; exit 1; }
for msg in "royal tour" "My stall" "another hero" "my lookout"; do
    grep -q "$msg" "$work/state" || { cat "$work/state"; echo "the store tour never said: $msg"; exit 1; }
done
grep -q '"PLAY"' <(line 7) || { line 7; echo "level 2's icon is not open"; exit 1; }
echo "new player journey: ok"
