#!/usr/bin/env bash
# The level checker finds a three-star run of a short level through the real game and replays it.
set -euo pipefail
levelcheck="$1"
out=$("$levelcheck" --level w1c3c0l1 --quick) || { echo "$out"; echo "levelcheck failed"; exit 1; }
for check in search replay; do
    grep -qE "^w1c3c0l1 +$check +ok" <<<"$out" || { echo "$out"; echo "no '$check ok'"; exit 1; }
done
echo "levelcheck: ok"
