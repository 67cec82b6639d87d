#!/usr/bin/env bash
# Every option changed by touch and kept across a relaunch: music, effects, balloons, gyroscope,
# invincible mode and quality on the map's settings, then the controls inverted in a level's pause
# screen, where the map's changes show; a third start on the same data folder shows the same panel,
# and each switch reports the kept state.
set -euo pipefail
playtest="$1"
. "$(dirname "$0")/lib.sh"
journey_start

# On the map, as a new player who took the tutorial: every option but the controls.
{
new_player_on_map
cat <<PLAY
tap Back
wait 3
PLAY
open_settings
cat <<PLAY
tap Options
until text Invincible
wait 1
shot $shots/options_map_before.png
tap Music
wait 0.3
tap Effects
wait 0.3
tap Balloons
wait 0.3
tap Gyroscope
until text GYROSCOPE is
tap Invincible
until text INVINCIBLE MODE is ON
tap Quality
wait 6
shot $shots/options_map_changed.png
state
PLAY
} >"$work/map.play"
"$playtest" --data-dir "$work/data" --seed 2 --scene Mundo --size 1280x720 "$work/map.play" >"$work/map" 2>"$work/log" ||
    fail "the map's options failed"
quality=$(grep -o '"Quality: [A-Za-z]*"' "$work/map" | tail -n 1 | tr -d '"')
[ -n "$quality" ] || fail "no quality shown"

# In a level: the map's changes show on the pause's options; then the controls.
cat >"$work/level.play" <<PLAY
start
wait 0.5
tap Pause
until text Level 1
wait 1
tap Options
until text $quality
wait 1
shot $shots/options_pause.png
tap Controls
until text CONTROLS are INVERTED
wait 6
shot $shots/options_pause_inverted.png
tap Back
until text Level 1
state
PLAY
"$playtest" --data-dir "$work/data" --seed 2 --level w1c0c0l1 --size 1280x720 "$work/level.play" >"$work/level" 2>"$work/log" ||
    fail "the level's options failed"

# A relaunch into the level: the same panel, then each switch tells what it was. (On the map, this
# visit belongs to the king's store tour.)
cat >"$work/again.play" <<PLAY
start
wait 0.5
tap Pause
until text Level 1
wait 1
tap Options
until text $quality
wait 6
shot $shots/options_pause_relaunched.png
tap Controls
until text CONTROLS are NORMAL
tap Invincible
until text INVINCIBLE MODE is OFF
state
PLAY
"$playtest" --data-dir "$work/data" --seed 2 --level w1c0c0l1 --size 1280x720 "$work/again.play" >"$work/again" 2>"$work/log" ||
    fail "the relaunch did not keep the options"

# The panel, every picture on it, is as it was before the relaunch; the map's changes had shown on it.
if command -v compare >/dev/null; then
    crop=630x520+610+100
    differ=$(compare -metric AE -crop "$crop" "$shots/options_pause_inverted.png" "$shots/options_pause_relaunched.png" null: 2>&1 || true)
    [ "${differ%% *}" -lt 200 ] || fail "the options panel looks different after the relaunch ($differ pixels)"
    differ=$(compare -metric AE -crop 650x470+140+160 "$shots/options_map_before.png" "$shots/options_map_changed.png" null: 2>&1 || true)
    [ "${differ%% *}" -gt 2000 ] || fail "the changes did not show on the map's panel"
fi
echo "options journey: ok"
