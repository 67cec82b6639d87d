#!/usr/bin/env bash
# The Iron Jester by touch, in his first level: introduced once, his plate takes a hit on the spike
# and throws him back for a second try (two lives), and a pit too wide for one jump takes a jump in
# the air (the double jump). He wins.
set -euo pipefail
playtest="$1"
. "$(dirname "$0")/lib.sh"
journey_start
cat >"$work/jester.play" <<PLAY
until text This is the Iron Jester
wait 1
shot $shots/jester_intro.png
tap Main
wait 1
start
until x 19
down 1 0.8 0.5
wait 0.15
up 1
# Into the spike: a hit, and he is thrown back.
wait 3.7
state
down 1 0.8 0.5
wait 0.15
up 1
# The wide pit: a jump, and another in the air.
until x 53.2
down 1 0.8 0.5
wait 0.3
up 1
wait 0.35
down 1 0.8 0.5
wait 0.3
up 1
wait 0.3
shot $shots/jester_double_jump.png
until x 66
state
until x 77.3
down 1 0.8 0.5
wait 0.25
up 1
until text Next
wait 2
shot $shots/jester_win.png
state
PLAY
"$playtest" --data-dir "$work/data" --seed 2 --level w1c3c0l1 "$work/jester.play" >"$work/state" 2>"$work/log" ||
    { cat "$work/log"; exit 1; }
sed -n 1p "$work/state" | grep -q '"dead":false,"grounded":[a-z]*,"lives":1' ||
    { sed -n 1p "$work/state"; echo "the hit should have cost one of two lives"; exit 1; }
sed -n 2p "$work/state" | grep -q '"dead":false' || { sed -n 2p "$work/state"; echo "the double jump fell short"; exit 1; }
sed -n 3p "$work/state" | grep -q '"won":true' || { sed -n 3p "$work/state"; echo "not won"; exit 1; }
echo "two lives and the double jump: ok"
