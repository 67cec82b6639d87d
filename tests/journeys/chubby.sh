#!/usr/bin/env bash
# The Chubby Knight by touch, from a save with 24 rewarded videos watched toward him: his card asks for
# one more, the video is watched to its end, the next tap on his card unlocks him, and the
# congratulation's OK selects him. The first level then runs with him: three lives.
set -euo pipefail
playtest="$1"
save_edit="$2"
. "$(dirname "$0")/lib.sh"
journey_start
prepare_player "$work/data" adsForChubby=24 CameraOption=0

cat >"$work/unlock.play" <<PLAY
# To the stand by the tab bar's characters tab, then the cards.
wait 2
down 0 0.285 0.056
wait 0.1
up 0
until text All heroes
wait 1
shot $shots/chubby_stand.png
tap All heroes
until text Choose your hero
tap Next
until text Chubby Knight
shot $shots/chubby_locked.png
tap Chubby Knight
until text Watch more
wait 1
shot $shots/chubby_one_more.png
tap Main
until text Skip
wait 7
until text Tap to unlock!
shot $shots/chubby_ready_to_unlock.png
tap Chubby Knight
until text Congratulations!
wait 1
shot $shots/chubby_unlocked.png
tap Main
wait 1.5
shot $shots/chubby_selected.png
state
PLAY
"$playtest" --data-dir "$work/data" --seed 4 --size 1280x720 --scene Mundo "$work/unlock.play" >"$work/state" 2>"$work/log" ||
    { tail -20 "$work/log"; echo "the Chubby Knight was not unlocked"; exit 1; }
grep -q '"Ready to run!"' "$work/state" || { cat "$work/state"; echo "his card does not show him as the player's"; exit 1; }

cat >"$work/run.play" <<PLAY
start
wait 0.5
shot $shots/chubby_runs.png
state
PLAY
"$playtest" --data-dir "$work/data" --seed 4 --level w1c0c0l1 "$work/run.play" >"$work/state" 2>"$work/log" ||
    { tail -20 "$work/log"; echo "the level did not start with him"; exit 1; }
grep -q '"lives":3' "$work/state" || { cat "$work/state"; echo "the level runs with another character"; exit 1; }
echo "chubby journey: ok"
