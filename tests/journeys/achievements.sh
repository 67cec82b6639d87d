#!/usr/bin/env bash
# Achievements earned by play and seen after a relaunch: level 1 with one fall into the pit and then
# won, which earns the first fall and the first level; on the map of a later launch, the settings'
# games-service buttons open the achievements, where the fall counts once however often the game
# starts again, and the leaderboards with the level's score.
set -euo pipefail
playtest="$1"
save_edit="$2"
. "$(dirname "$0")/lib.sh"
journey_start

prepare_player "$work/data" CameraOption=0

# One fall, the countdown left to run out, then the clean run to the finish.
run=$(recorded_run w1c0c0l1)
cat >"$work/play.play" <<PLAY
start
$(cat "$(dirname "$0")/level1_fall.play")
until text Tap to run
$run
until text Next
wait 3
state
PLAY
"$playtest" --data-dir "$work/data" --seed 3 --level w1c0c0l1 "$work/play.play" >"$work/state" 2>"$work/log" ||
    fail "level 1 could not be played"
grep -q '"won":true' "$work/state" || fail "level 1 was not won"
kept="$work/data/games_service.json"
[ -f "$kept" ] || fail "nothing was kept of the achievements"
for entry in '"ach_deaths_1":{"percent":0.0,"revealed":true,"steps":1}' '"ach_deaths_2":{"percent":0.0,"revealed":true,"steps":1}'; do
    tr -d ' \n' <"$kept" | grep -q "$entry" || { cat "$kept"; echo "the games service's file lacks $entry"; exit 1; }
done
tr -d ' \n' <"$kept" | grep -q '"ach_first_level":{"percent":100' || { cat "$kept"; echo "the first level was not earned"; exit 1; }

# One launch on the map at a size: the settings, the games-service question, and one of its screens
# (its button, then a text that shows it), pictured; the state goes to $work/state.
games_screen() {
    local size=$1 button=$2 shown=$3
    {
        echo "wait 2"
        open_settings
        printf 'tap PlayGames\nuntil text See your achievements\nwait 1\n'
        printf 'tap %s\nuntil text %s\nwait 1\nshot %s/%s_%s.png\nstate\n' "$button" "$shown" "$shots" \
            "$(echo "$button" | tr 'A-Z' 'a-z')" "$size"
    } >"$work/screen.play"
    "$playtest" --data-dir "$work/data" --seed 3 --size "$size" --scene Mundo "$work/screen.play" >"$work/state" \
        2>"$work/log" || fail "the $button screen did not open at $size"
}

# Later launches, one for each shape of screen: the achievements from the settings.
for size in 1280x720 960x720 1680x720; do
    games_screen "$size" Achievements "Fallen Knight 2"
    # The first fall is earned; the second achievement of falls stands at one of ten.
    for text in '"Achievements"' '"Fallen Knight 1"' '"Fall for the first time"' '"1/1"' '"1/10"'; do
        grep -q "$text" "$work/state" || { cat "$work/state"; echo "the achievements at $size show no $text"; exit 1; }
    done
done
tr -d ' \n' <"$kept" | grep -q '"ach_deaths_2":{"percent":0.0,"revealed":true,"steps":1}' ||
    { cat "$kept"; echo "the relaunches counted the fall again"; exit 1; }

# The leaderboards: the level's score in the total.
for size in 1280x720 960x720 1680x720; do
    games_screen "$size" Leaderboards "Total Score"
    total=$(tr -d ' \n' <"$kept" | grep -o '"lb_total":[0-9]*' | cut -d: -f2)
    [ -n "$total" ] && [ "$total" -gt 0 ] || { cat "$kept"; echo "no total score was kept"; exit 1; }
    grouped=$(echo "$total" | sed ':a;s/\B[0-9]\{3\}\>/,&/;ta')
    grep -q "\"$grouped\"" "$work/state" || { cat "$work/state"; echo "the leaderboards at $size show no $grouped"; exit 1; }
done
echo "achievements journey: ok"
