#!/usr/bin/env bash
# The second and third castles are padlocked: swiped to and tapped, each shakes its padlock and says
# "Coming Soon!"; OK brings the camera back down to the castle, with the tab bar, the clock running and
# the map answering to swipes again.
set -euo pipefail
playtest="$1"
. "$(dirname "$0")/lib.sh"
journey_start

swipe_next='down 1 0.7 0.25
wait 0.05
move 1 0.5 0.25
wait 0.05
move 1 0.3 0.25
wait 0.05
up 1'

{
new_player_on_map
cat <<PLAY
tap Back
wait 3
$swipe_next
until text World 2
wait 2
tap Castle1
until text Coming Soon!
wait 1
shot $shots/locked_world2.png
tap OK
wait 2
state
$swipe_next
until text World 3
wait 2
tap Castle2
until text Coming Soon!
wait 1
shot $shots/locked_world3.png
tap OK
wait 2
until text World 3
shot $shots/locked_back.png
state
# Back to the first castle: the map still turns.
tap World1
until text World 1
state
PLAY
} >"$work/locked.play"
"$playtest" --data-dir "$work/data" --seed 5 --scene Mundo --size 1280x720 "$work/locked.play" >"$work/out" 2>"$work/log" ||
    { cat "$work/log"; exit 1; }
states=$(grep -c '"scenes"' "$work/out")
[ "$states" -eq 3 ] || { cat "$work/out"; echo "expected three states, got $states"; exit 1; }
if grep -q 'Coming Soon' "$work/out"; then cat "$work/out"; echo "the notice stayed after OK"; exit 1; fi
if grep -q '"time_scale":0' "$work/out"; then cat "$work/out"; echo "the clock stayed stopped"; exit 1; fi
grep -q '"World 1"' "$work/out" || { cat "$work/out"; echo "the map did not turn back to the first castle"; exit 1; }
