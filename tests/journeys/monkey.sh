#!/usr/bin/env bash
# Random taps, holds, drags and suspends on every screen there is so far: no fault, and the game still
# answers ordinary taps afterwards.
set -euo pipefail
playtest="$1"
. "$(dirname "$0")/lib.sh"
journey_start
for scene in Mundo UiKit Ads Demo; do
    printf 'monkey 20\nstate\n' >"$work/$scene.play"
    "$playtest" --seed 5 --scene "$scene" --data-dir "$work/$scene" "$work/$scene.play" >/dev/null 2>"$work/$scene.log" ||
        { cat "$work/$scene.log"; exit 1; }
done
# And in a level, through runs, deaths, pauses and the panels.
printf 'monkey 30\nstate\n' >"$work/level.play"
"$playtest" --seed 5 --level w1c0c0l1 --data-dir "$work/level" "$work/level.play" >/dev/null 2>"$work/level.log" ||
    { cat "$work/level.log"; exit 1; }
# After the monkey and a relaunch, ordinary taps still lead on. The first visit gave the starter stock,
# so the king's store tour comes first; then the first castle, where a player who has not yet been
# through the tutorial finds its icon.
printf 'monkey 10\nstate\n' >"$work/after.play"
{
    echo "until scene Mundo"
    for _ in 1 2 3 4; do printf 'until text Press to continue\nwait 0.3\ntap Press to continue\n'; done
    printf 'wait 2\ntap Castle0\nwait 4\ntap Tutorial\nuntil scene Tutorial\n'
} >"$work/again.play"
for run in after again; do
    "$playtest" --seed 9 --scene Mundo --data-dir "$work/after" "$work/$run.play" >/dev/null 2>"$work/$run.log" ||
        { cat "$work/$run.log"; exit 1; }
done
echo "monkey: ok"
