#!/usr/bin/env bash
# Every option changed by touch and kept across a relaunch: the controls inverted in a level's pause
# screen, then music, effects, balloons, gyroscope, invincible mode and quality on the map's settings;
# a second start on the same data folder shows the same panel, and each switch reports the kept state.
set -euo pipefail
playtest="$1"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
shots="${SHOTS:-$work}"
fail() { cat "$work/log"; echo "$1"; exit 1; }

# In a level: pause, the options, the controls.
cat >"$work/level.play" <<PLAY
start
wait 0.5
tap Pause
until text Level 1
wait 1
tap Options
until text Invincible
wait 1
shot $shots/options_pause.png
tap Controls
until text CONTROLS are INVERTED
wait 1
shot $shots/options_pause_inverted.png
tap Back
until text Level 1
state
PLAY
"$playtest" --data-dir "$work/data" --seed 2 --level w1c0c0l1 "$work/level.play" >"$work/level" 2>"$work/log" ||
    fail "the level's options failed"

# On the map: every other option, then the panel as it stands.
cat >"$work/map.play" <<PLAY
wait 1
tap Gear
until text Statistics
wait 0.5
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
"$playtest" --data-dir "$work/data" --seed 2 --scene Mundo "$work/map.play" >"$work/map" 2>"$work/log" ||
    fail "the map's options failed"
quality=$(grep -o '"Quality: [A-Za-z]*"' "$work/map" | tr -d '"')
[ -n "$quality" ] || fail "no quality shown"
gyro=$(grep -o 'GYROSCOPE is [A-Z]*' "$work/log" | tail -n 1 || true)

# A relaunch: the same panel, then each switch tells what it was.
cat >"$work/again.play" <<PLAY
wait 1
tap Gear
until text Statistics
wait 0.5
tap Options
until text $quality
wait 6
shot $shots/options_map_relaunched.png
tap Controls
until text CONTROLS are NORMAL
tap Invincible
until text INVINCIBLE MODE is OFF
state
PLAY
"$playtest" --data-dir "$work/data" --seed 2 --scene Mundo "$work/again.play" >"$work/again" 2>"$work/log" ||
    fail "the relaunch did not keep the options"

# The panel itself, pictures and mascot included, is the same as before the relaunch.
crop=1000x470+140+160
if command -v compare >/dev/null; then
    differ=$(compare -metric AE -crop "$crop" "$shots/options_map_changed.png" "$shots/options_map_relaunched.png" null: 2>&1 || true)
    [ "${differ%% *}" -lt 200 ] || fail "the options panel looks different after the relaunch ($differ pixels)"
    differ=$(compare -metric AE -crop "$crop" "$shots/options_map_before.png" "$shots/options_map_changed.png" null: 2>&1 || true)
    [ "${differ%% *}" -gt 2000 ] || fail "the changes did not show on the panel"
fi
echo "options journey: ok"
