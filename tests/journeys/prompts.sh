#!/usr/bin/env bash
# The questions the game asks after wins, by touch, in one run of the game: level 1 won five times over
# (a replay after each win). The player had finished five levels before, so the fifth win of this run is
# both the tenth finished level, which asks for a rating, and the fifth win of the run, which asks for
# notifications: the two come one after the other, and neither is lost. The first four wins ask nothing.
set -euo pipefail
playtest="$1"
save_edit="$2"
. "$(dirname "$0")/lib.sh"
journey_start

prepare_player "$work/data" CameraOption=0 RateUsLvlCountSave=5 gdpr=1
run=$(recorded_run w1c0c0l1)
{
    for i in 1 2 3 4; do
        printf '%s\nuntil text Next\nwait 3\nstate\n' "$run"
        printf 'tap Replay\nuntil text Do you want to play this level again?\nwait 1\ntap Main\nuntil text Tap to run\nwait 1\n'
    done
    # The question stops the game's clock: the victory screen goes on once both are answered.
    printf '%s\nwait 8\nshot %s/prompts_first.png\nstate\n' "$run" "$shots"
    printf 'tap CloseButton\nwait 1.5\nshot %s/prompts_second.png\nstate\n' "$shots"
    printf 'tap CloseButton\nuntil text Next\nwait 1.5\nstate\n'
} >"$work/wins.play"
"$playtest" --data-dir "$work/data" --seed 3 --size 1280x720 --level w1c0c0l1 "$work/wins.play" >"$work/state" \
    2>"$work/log" || fail "the five wins could not be played"

rate='"Rate Us!"'
push='The Game Would Like to Send you Notifications'
for line in 1 2 3 4; do
    sed -n "${line}p" "$work/state" | grep -q '"won":true' || { cat "$work/state"; echo "win $line was not won"; exit 1; }
    sed -n "${line}p" "$work/state" | grep -q -e "$rate" -e "$push" &&
        { cat "$work/state"; echo "win $line asked a question"; exit 1; }
done
first=$(sed -n 5p "$work/state")
second=$(sed -n 6p "$work/state")
echo "$first" | grep -q -e "$rate" -e "$push" || { cat "$work/state"; echo "the fifth win asked nothing"; exit 1; }
if echo "$first" | grep -q "$rate"; then want="$push"; else want="$rate"; fi
echo "$second" | grep -q -e "$want" || { cat "$work/state"; echo "the second question of the fifth win was lost"; exit 1; }
sed -n 7p "$work/state" | grep -q -e "$rate" -e "$push" && { cat "$work/state"; echo "a question came a third time"; exit 1; }
echo "prompts journey: ok"
