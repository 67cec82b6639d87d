#!/usr/bin/env bash
# The game killed at random moments of play and shopping: every launch after a kill finds a whole save
# (none set aside as unreadable), and the player's progress is still there, so the start goes on past
# the privacy panel and the tutorial to the map.
set -euo pipefail
playtest="$1"
save_edit="$2"
. "$(dirname "$0")/lib.sh"
journey_start
data="$work/data"
prepare_player "$data" coin=50000 gdpr=1 >/dev/null 2>&1
printf 'monkey 120\n' >"$work/monkey.play"
printf 'until scene Mundo\nstate\n' >"$work/start.play"
RANDOM=7
for round in 1 2 3 4 5 6 7 8; do
    # On the map (the store is a tab away) and in a level, in turn.
    where=(--scene Mundo)
    [ $((round % 2)) -eq 0 ] && where=(--level w1c0c0l1)
    "$playtest" --seed "$round" "${where[@]}" --data-dir "$data" "$work/monkey.play" >/dev/null 2>"$work/monkey.log" &
    sleep "$((RANDOM % 4)).$((RANDOM % 10))"
    kill -KILL $! 2>/dev/null || true
    wait $! 2>/dev/null || true
    if ls "$data" | grep -q unreadable; then
        ls -la "$data"
        echo "round $round: a kill left a save that cannot be read"
        exit 1
    fi
    "$playtest" --data-dir "$data" "$work/start.play" >"$work/start.state" 2>"$work/start.log" ||
        { cat "$work/start.log"; echo "round $round: the start after a kill did not reach the map"; exit 1; }
    if grep -q "could not be read" "$work/start.log"; then
        cat "$work/start.log"
        exit 1
    fi
done
echo "kills: ok"
