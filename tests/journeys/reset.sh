#!/usr/bin/env bash
# A progress reset by touch: level 1 won, then on the map's settings the reset through both of its
# questions; the game starts again from its first splash as for a new player (the story is told again)
# and the statistics are back to nothing, while the options stay as they were.
set -euo pipefail
playtest="$1"
runs="$(dirname "$0")/../runs"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
shots="${SHOTS:-$work}"
fail() { cat "$work/log"; echo "$1"; exit 1; }

# Some progress: level 1 won.
"$playtest" --data-dir "$work/data" --seed 3 --level w1c0c0l1 "$runs/w1c0c0l1.play" >"$work/win" 2>"$work/log" ||
    fail "level 1 could not be played"
grep -q '"won":true' "$work/win" || fail "level 1 was not won"

cat >"$work/reset.play" <<PLAY
wait 1
tap Gear
until text Statistics
wait 0.5
tap Options
until text Invincible
wait 0.5
tap Music
wait 0.5
tap Back
wait 0.5
tap Statistics
until text Distance run
wait 1
shot $shots/reset_stats_before.png
state
tap Back
wait 0.5
tap Game
until text Reset progress
tap Reset progress
until text Do you want to reset all stars
wait 1
shot $shots/reset_first_question.png
tap Main
until text Are you really sure
wait 1
shot $shots/reset_second_question.png
tap Reset
until scene Splash 1
until scene hq
until text King Grumbold
down 0 0.5 0.5
wait 0.1
up 0
until text Tap again to skip
down 0 0.5 0.5
wait 0.1
up 0
until scene Mundo
wait 1
tap Gear
until text Statistics
wait 0.5
tap Statistics
until text Distance run
wait 1
shot $shots/reset_stats_after.png
state
tap Back
wait 0.5
tap Options
until text Invincible
wait 1
shot $shots/reset_options_after.png
PLAY
"$playtest" --data-dir "$work/data" --seed 3 --scene Mundo "$work/reset.play" >"$work/reset" 2>"$work/log" ||
    fail "the reset journey failed"
before=$(sed -n 1p "$work/reset")
after=$(sed -n 2p "$work/reset")
levels=$(echo "$before" | grep -o '"[0-9]*/[0-9]*"' | head -n 1 | cut -d/ -f2 | tr -d '"')
echo "$before" | grep -q "\"3/$levels\"" || { echo "$before"; fail "level 1's stars were not counted before the reset"; }
echo "$before" | grep -q '"94"' || { echo "$before"; fail "level 1's coins were not counted before the reset"; }
if echo "$after" | grep -q '"94"'; then echo "$after"; fail "the coins earned survived the reset"; fi
echo "$after" | grep -q "\"0/$levels\"" || { echo "$after"; fail "the stars survived the reset"; }
echo "reset journey: ok"
