#!/usr/bin/env bash
# The same seed and input give the same run: two replays of the test scene end in the same state and
# the same picture.
set -euo pipefail
playtest="$1"
. "$(dirname "$0")/lib.sh"
journey_start
script="$work/demo.play"
cat >"$script" <<'PLAY'
until text Run, knight
wait 1.5
tap Play a sound
tap Wall
tap PlayButton
wait 1
state
monkey 3
until text Bonk!
state
PLAY
for run in 1 2; do
    printf 'shot %s\n' "$work/shot$run.png" >>"$script.$run"
    cat "$script" "$script.$run" >"$work/run$run.play"
    "$playtest" --data-dir "$work/data$run" --seed 7 --scene Demo "$work/run$run.play" >"$work/state$run" 2>"$work/log$run" ||
        { cat "$work/log$run"; exit 1; }
done
cat "$work/state1"
diff "$work/state1" "$work/state2"
cmp "$work/shot1.png" "$work/shot2.png"
grep -q "The runner starts again." "$work/log1"
echo "replays agree: ok"
