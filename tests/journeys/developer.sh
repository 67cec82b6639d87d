#!/usr/bin/env bash
# The developers' panels by touch: the save store's buttons and the saved game compared, the test
# panel's switches and its sample dialog, the older rating panel, and the level loader, whose level
# comes with the keyboard aid counting presses; then the panels and the log viewer at each shape of screen.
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
# The panels at each shape of screen, the log viewer open beside the quality column: five fingers held.
for size in 960x720 1280x720 1680x720; do
    {
        printf 'wait 1\nshot %s/developer_%s.png\n' "$shots" "$size"
        for f in 0 1 2 3 4; do printf 'down %s 0.%s 0.03\n' "$f" "$((f + 3))"; done
        printf 'wait 2.5\n'
        for f in 0 1 2 3 4; do printf 'up %s\n' "$f"; done
        printf 'tap Log\nwait 0.5\nshot %s/developer_log_%s.png\nstate\n' "$shots" "$size"
    } >"$work/shape.play"
    "$playtest" --data-dir "$work/shape" --seed 3 --size "$size" --scene Developer "$work/shape.play" >"$work/out" \
        2>"$work/log" || { cat "$work/log"; exit 1; }
    grep -q '"Log"' "$work/out" || { cat "$work/out"; echo "no log viewer at $size"; exit 1; }
done
echo "developer journey: ok"
