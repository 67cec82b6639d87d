#!/usr/bin/env bash
# The game in a real X window: a real mouse click on the test scene's button restarts the runner.
set -euo pipefail
game="$1"
command -v Xvfb >/dev/null && command -v xdotool >/dev/null || { echo "no Xvfb or xdotool"; exit 77; }
work=$(mktemp -d)
game_pid=""
# The server picks a free display itself and names it once it listens.
Xvfb -displayfd 3 -screen 0 1280x720x24 -nolisten tcp 3>"$work/display" >/dev/null 2>&1 &
xvfb=$!
trap 'kill "$game_pid" 2>/dev/null || true; kill "$xvfb" 2>/dev/null || true; rm -rf "$work"' EXIT
for _ in $(seq 300); do [ -s "$work/display" ] && break; sleep 0.1; done
[ -s "$work/display" ] || { echo "the X server did not start"; exit 1; }
export DISPLAY=":$(head -n 1 "$work/display")"
for _ in $(seq 100); do xdotool getmouselocation >/dev/null 2>&1 && break; sleep 0.1; done
"$game" --data-dir "$work/data" --size 1280x720 --scene Demo >"$work/log" 2>&1 &
game_pid=$!
window=""
for _ in $(seq 100); do
    window=$(xdotool search --name '^Brackenholt$' 2>/dev/null | head -n 1 || true)
    [ -n "$window" ] && break
    sleep 0.1
done
[ -n "$window" ] || { echo "no window"; cat "$work/log"; exit 1; }
# The button stands at the panel's foot, top left of the screen. A busy machine may still be building
# the scene when the window shows: click again every second until the runner answers, for up to 30 s.
for _ in $(seq 30); do
    sleep 1
    xdotool mousemove --window "$window" 272 224 click 1
    for _ in $(seq 10); do
        grep -q "The runner starts again." "$work/log" && break 2
        sleep 0.1
    done
done
kill -TERM "$game_pid"
wait "$game_pid"
status=$?
cat "$work/log"
grep -q "The runner starts again." "$work/log" || { echo "the click did not reach the button"; exit 1; }
[ "$status" -eq 0 ] || { echo "the game did not close cleanly on SIGTERM"; exit 1; }
echo "clicked: ok"
