#!/usr/bin/env bash
# A first start from build position 0: the two splashes (the second held by the privacy panel until
# the player agrees), the intro skipped with two taps, the loading
# scene, the world map, where the opening tour takes the new player into the first castle and its
# tutorial icon leads into the tutorial.
set -euo pipefail
playtest="$1"
. "$(dirname "$0")/lib.sh"
journey_start
{
cat <<'PLAY'
until scene Splash 2
# The privacy panel holds the title until the player agrees.
until text I Agree
tap I Agree
until text the knight who could not stop
PLAY
skip_intro
cat <<'PLAY'
until scene loadScene
until scene Mundo
# The opening tour opens the first castle by itself.
wait 9
tap Tutorial
until scene Tutorial
until text Tap to run
state
PLAY
} >"$work/start.play"
"$playtest" --data-dir "$work/data" --seed 5 "$work/start.play" >"$work/state" 2>"$work/log" ||
    { cat "$work/log"; exit 1; }
cat "$work/state"
grep -q '"scenes":\["Tutorial","LevelBase"\]' "$work/state" || { echo "the journey did not end in the tutorial"; exit 1; }
# Every change after the splashes went through the loading scene.
[ "$(grep -c 'Loading Scene || ' "$work/log")" -eq 3 ] || { cat "$work/log"; echo "expected three queued scenes"; exit 1; }
if grep -q "going to the world map\|not in the build" "$work/log"; then cat "$work/log"; echo "a load went astray"; exit 1; fi
echo "start-up journey: ok"
