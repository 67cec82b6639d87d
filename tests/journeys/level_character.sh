#!/usr/bin/env bash
# A level started with --level plays the character it needs on a save that chose none, and the save's
# own choice when there is one.
set -euo pipefail
playtest="$1"
save_edit="$2"
. "$(dirname "$0")/lib.sh"
journey_start

character() {  # level, data folder: the character's id as the run starts
    printf 'start\nwait 0.2\nstate\n' | "$playtest" --level "$1" --data-dir "$2" - 2>"$work/log" | tail -1 |
        grep -o '"character":[0-9]*' | cut -d: -f2
}
check() {  # what, got, wanted
    [ "$2" = "$3" ] || { cat "$work/log"; echo "$1: character $2, not $3"; exit 1; }
}
check "an empty save in the Iron Jester's level" "$(character w1c3c0l1 "$work/empty")" 3
check "an empty save in the Knight's level" "$(character w1c0c0l1 "$work/knight")" 0
"$save_edit" --data-dir "$work/chosen" Character=2 >/dev/null 2>&1
check "a save that chose the Jester" "$(character w1c3c0l1 "$work/chosen")" 2
echo "level character: ok"
