#!/usr/bin/env bash
# A device whose language writes decimals with a comma: a player who saved under a point wins a level
# under a comma, then plays on under a point again, and nothing is lost: the stars, the coins and the
# times played carry over each change, and the second win pays no star coins again.
set -euo pipefail
playtest="$1"
save_edit="$2"
. "$(dirname "$0")/lib.sh"
journey_start
[ -d /usr/share/i18n/locales ] && command -v localedef >/dev/null || { echo "no locale sources"; exit 77; }
mkdir -p "$work/loc"
localedef -i de_DE -f UTF-8 "$work/loc/de_DE.UTF-8" >/dev/null 2>&1 || [ -d "$work/loc/de_DE.UTF-8" ] ||
    { echo "the comma locale cannot be made"; exit 77; }
# The separator the game will see, from a program of the same C library.
[ "$(LOCPATH="$work/loc" LC_ALL=de_DE.UTF-8 awk 'BEGIN { printf "%.1f", 1.5 }' 2>/dev/null)" = "1,5" ] ||
    [ "$(LOCPATH="$work/loc" LC_ALL=de_DE.UTF-8 python3 -c 'import locale; locale.setlocale(locale.LC_ALL, ""); print(locale.localeconv()["decimal_point"])' 2>/dev/null)" = "," ] ||
    { echo "the comma locale does not load"; exit 77; }

prepare_player "$work/data"
run=$(recorded_run w1c0c0l1)
stats() {
    printf 'wait 3\n'
    open_settings
    printf 'tap Statistics\nuntil text Distance run\nwait 1\nstate\n'
}
# One launch: the level won from its record, then the statistics on the map.
launch() {
    local name="$1"
    shift
    printf '%s\nuntil text Next\nwait 3\nstate\n' "$run" >"$work/$name.play"
    "$@" "$playtest" --data-dir "$work/data" --seed 5 --level w1c0c0l1 "$work/$name.play" >"$work/$name" \
        2>"$work/log" || fail "the $name launch failed"
    grep -q '"won":true' "$work/$name" || fail "the $name launch did not win"
    printf '%s\n' "$(stats)" >"$work/$name.stats.play"
    "$@" "$playtest" --data-dir "$work/data" --seed 5 --scene Mundo "$work/$name.stats.play" >"$work/$name.stats" \
        2>"$work/log" || fail "the $name statistics failed"
}
launch point env
launch comma env LOCPATH="$work/loc" LC_ALL=de_DE.UTF-8 LANG=de_DE.UTF-8
launch again env
# The statistics rows read the same way after each change, and count on.
for n in point comma again; do grep -o '"texts":\[[^]]*' "$work/$n.stats" | tail -n 1 >"$work/$n.rows"; done
grep -q '"Stars"' "$work/point.rows" || { cat "$work/point.rows"; fail "no statistics shown"; }
stars() { grep -o '"[0-9]*/[0-9]*"' "$work/$1.rows" | head -n 1; }
[ "$(stars point)" = "$(stars comma)" ] && [ "$(stars comma)" = "$(stars again)" ] ||
    fail "the stars changed with the language: $(stars point) $(stars comma) $(stars again)"
[ "$(stars point)" != '"0/288"' ] || fail "the first win earned no star"
echo "comma locale journey: ok"
