#!/usr/bin/env bash
# The developers' panels by touch: the save store's buttons and the saved game compared, the test
# panel's switches and its sample dialog, the older rating panel, and the level loader, whose level
# comes with the keyboard aid counting presses.
set -euo pipefail
playtest="$1"
. "$(dirname "$0")/lib.sh"
journey_start
cat >"$work/dev.play" <<PLAY
wait 1
tap Add integer
tap Get integer
until text IntegerTest = 123
tap Save
until text Saved
tap Fetch
until text Ficou igual! :D
tap Bloom
until text Bloom False
tap Bonus dialog
until text BONUS LEVEL unlocked!
wait 0.5
shot $shots/developer_bonus.png
tap Regular Level
wait 0.5
tap Later
wait 0.5
shot $shots/developer.png
state
tap Level 1
until scene LevelBase
until text Inputs: 0
state
PLAY
"$playtest" --data-dir "$work/data" --seed 3 --scene Developer "$work/dev.play" >"$work/out" 2>"$work/log" ||
    { cat "$work/log"; exit 1; }
sed -n 1p "$work/out" | grep -q '"Enjoying the run?"' && { cat "$work/out"; echo "the rating panel stayed after Later"; exit 1; }
sed -n 2p "$work/out" | grep -q '"w1c0c0l1","LevelBase"' || { cat "$work/out"; echo "the loader did not reach level 1"; exit 1; }
echo "developer journey: ok"
