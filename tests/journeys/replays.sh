#!/usr/bin/env bash
# Every recorded run of tests/runs replayed on an empty data folder: each must win its level.
set -euo pipefail
playtest="$1"
runs="$(dirname "$0")/../runs"
. "$(dirname "$0")/lib.sh"
journey_start
for run in "$runs"/*.play; do
    key=$(basename "$run" .play)
    "$playtest" --seed 1 --level "$key" --data-dir "$work/$key" "$run" >"$work/$key.state" 2>"$work/$key.log" ||
        { cat "$work/$key.log"; echo "$key: the run stopped"; exit 1; }
    grep -q '"won":true' "$work/$key.state" || { cat "$work/$key.state"; echo "$key: not won"; exit 1; }
done
echo "replays: ok"
