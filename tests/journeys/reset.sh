#!/usr/bin/env bash
# A progress reset by touch: a new player takes the tutorial, then on the map's settings resets all
# progress through both questions; the game starts again from its first splash, tells the story again,
# and the map greets a new player: the opening tour with only the tutorial's icon.
set -euo pipefail
playtest="$1"
. "$(dirname "$0")/lib.sh"
journey_start

{
new_player_on_map
cat <<PLAY
tap Back
wait 3
PLAY
open_settings
cat <<PLAY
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
until text I Agree
tap I Agree
PLAY
skip_intro
cat <<PLAY
until scene Mundo
wait 9
shot $shots/reset_new_player.png
tap Tutorial
until scene Tutorial
until text Drag the SHIELD
state
PLAY
} >"$work/reset.play"
"$playtest" --data-dir "$work/data" --seed 3 --scene Mundo --size 1280x720 "$work/reset.play" >"$work/reset" 2>"$work/log" ||
    fail "the reset journey failed"
before=$(sed -n 1p "$work/reset")
# There was progress to lose: the tutorial opened a level.
echo "$before" | grep -q '"Levels unlocked"' || { echo "$before"; fail "the statistics did not show"; }
echo "$before" | grep -q '"[1-9][0-9]*/[0-9]*"' || { echo "$before"; fail "no level was open before the reset"; }
echo "reset journey: ok"
