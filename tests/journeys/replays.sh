#!/usr/bin/env bash
# Every recorded run of tests/runs replayed on an empty data folder, side by side over the cores: each
# must win its level with three stars and no death.
set -euo pipefail
playtest="$1"
runs="$(cd "$(dirname "$0")/../runs" && pwd)"
. "$(dirname "$0")/lib.sh"
journey_start

# One run; prints what went wrong and fails when it does not hold.
replay() {
    local key="$1" state
    if ! "$playtest" --seed 1 --level "$key" --data-dir "$work/$key" "$runs/$key.play" \
        >"$work/$key.state" 2>"$work/$key.log"; then
        tail -20 "$work/$key.log"
        echo "$key: the run stopped"
        return 1
    fi
    state=$(tail -1 "$work/$key.state")
    for want in '"won":true' '"stars":3' '"deaths":0'; do
        [[ "$state" == *"$want"* ]] || { echo "$state"; echo "$key: not $want"; return 1; }
    done
}
export -f replay
export playtest runs work

keys=()
for run in "$runs"/*.play; do keys+=("$(basename "$run" .play)"); done
printf '%s\n' "${keys[@]}" | xargs -P "${REPLAY_JOBS:-$(nproc)}" -I{} bash -c 'replay {}'
echo "replays: ${#keys[@]} ok"
