#!/usr/bin/env bash
# The level checker finds a three-star run of a short level through the real game and replays it; and it
# finds one by itself for a level whose ledges only a double jump climbs (not the stored run standing in).
set -euo pipefail
levelcheck="$1"
out=$("$levelcheck" --level w1c3c0l1 --quick) || { echo "$out"; echo "levelcheck failed"; exit 1; }
for check in search replay; do
    grep -qE "^w1c3c0l1 +$check +ok" <<<"$out" || { echo "$out"; echo "no '$check ok'"; exit 1; }
done
out=$("$levelcheck" --level w1c2c0l1 --quick) || { echo "$out"; echo "levelcheck failed on the ledges"; exit 1; }
grep -qE "^w1c2c0l1 +search +ok +[0-9]+ presses, three stars" <<<"$out" ||
    { echo "$out"; echo "the search did not climb the ledges by itself"; exit 1; }
grep -qE "^w1c2c0l1 +replay +ok" <<<"$out" || { echo "$out"; echo "no 'replay ok' on the ledges"; exit 1; }
echo "levelcheck: ok"
