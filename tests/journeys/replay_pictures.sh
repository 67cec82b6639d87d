#!/usr/bin/env bash
# Pictures change nothing: a recorded run replayed with a picture after each wait passes through the
# same states, frame for frame (the knight, the run and the texts on screen), as the run without them.
set -euo pipefail
playtest="$1"
runs="$(cd "$(dirname "$0")/../runs" && pwd)"
. "$(dirname "$0")/lib.sh"
journey_start

for key in w1c0c0l15 w1c0c0l3; do
    awk '{print} /^wait /{print "state"}' "$runs/$key.play" >"$work/plain.play"
    awk -v shots="$shots" -v key="$key" '{print} /^wait /{n++; print "shot " shots "/" key "-" n ".png"; print "state"}' \
        "$runs/$key.play" >"$work/pictures.play"
    "$playtest" --seed 1 --level "$key" --data-dir "$work/plain" "$work/plain.play" 2>"$work/log" |
        grep '^{' >"$work/plain.states" || fail "$key: the plain replay stopped"
    "$playtest" --seed 1 --level "$key" --data-dir "$work/pictures" "$work/pictures.play" 2>"$work/log" |
        grep '^{' >"$work/pictures.states" || fail "$key: the replay with pictures stopped"
    [[ -s "$work/plain.states" ]] || fail "$key: no state"
    if ! cmp -s "$work/plain.states" "$work/pictures.states"; then
        diff "$work/plain.states" "$work/pictures.states" | head -4 | cut -c1-600
        fail "$key: the pictures changed the run"
    fi
    rm -rf "$work/plain" "$work/pictures"
done
echo "replay_pictures: ok"
