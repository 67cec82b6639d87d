#!/usr/bin/env bash
# The whole campaign by touch, from an empty data folder to every star: the consent, the story and the
# tutorial, then each chapter in the map's order in a launch of its own. A launch enters the castle,
# turns the board to the chapter, plays its regular levels one after the other by the victory screen's
# Next (answering the questions a first win asks), goes back to the map and plays the four bonus levels
# after their rewarded videos. The statistics then count every star. A chapter not yet built whole
# ends the campaign before it.
set -euo pipefail
playtest="$1"
. "$(dirname "$0")/lib.sh"
journey_start
chapters=${CAMPAIGN_CHAPTERS:-"w1c0c0 w1c0c1 w1c0c2 w1c1c0 w1c2c0 w1c3c0"}

# The questions a win may ask, as the game counts wins over the whole save: the rating question at the
# first win of a sixth level, then whenever the wins since the last asking reach the goal (10 at first,
# 12 more each time it is closed); the notification question at the fifth win, granted here.
wins=0
goal=10
asked_sixth=0
# A level from its start button to its victory screen, by its recorded run.
level() {
    echo "until scene $1"
    # A character's first level introduces him.
    case "$1" in w1c1c0l1 | w1c2c0l1 | w1c3c0l1) printf 'until text This is the\nwait 1\ntap Main\n' ;; esac
    echo "until text Tap to run"
    recorded_run "$1" | grep -v '^until text Rate Us!*$\|^tap CloseButton$'
    wins=$((wins + 1))
    local sixth=0
    [ "${1##*l}" = 6 ] && [ "$asked_sixth" = 0 ] && sixth=1
    if [ "$sixth" = 1 ] || [ "$wins" -ge "$goal" ]; then
        asked_sixth=1
        wins=0
        goal=$((goal + 12))
        printf 'until text Rate Us\nwait 1\ntap CloseButton\n'
    fi
    [ "$1" = w1c0c0l6 ] && printf 'until text The Game Would Like\nwait 1\ntap Main\n'
    echo "until text Next"
    echo "wait 3"
}
# From a victory screen back to the map, before the castle.
to_map() { printf 'tap Exit\nuntil text Do you want to exit the level?\nwait 1\ntap Main\nuntil scene Mundo\nwait 5\n'; }
# Into the castle, where its board stands.
castle() { printf 'tap Castle0\nwait 4\n'; }

# A level is started (by PLAY or Next): every third start of a launch shows an advert first, two
# videos that end by themselves and then a still one that the player closes with "Play on".
starts=0
shown=0
started() {
    starts=$((starts + 1))
    [ "$starts" -lt 3 ] && return 0
    starts=0
    shown=$((shown + 1))
    [ $((shown % 3)) = 0 ] && printf 'until text Play on\nwait 1\ntap Play on\n'
    return 0
}

# One chapter's launch: its first level from the board, the regular ones by Next, then the bonus ones.
chapter() {
    local c="$1" index="$2"
    # The board opens at the first chapter; its arrow turns to the next.
    for _ in $(seq 1 "$index"); do printf 'tap Next\nwait 2\n'; done
    printf 'tap Level1\nuntil text PLAY\nwait 1\ntap PLAY\n'
    # A new character's chapter: the one chosen before cannot play it, and the game offers the change.
    case "$c" in w1c1c0 | w1c2c0 | w1c3c0) printf 'until text Wrong Character\nwait 1\ntap Main\n' ;; esac
    started
    for l in 1 2 3 5 6 7 9 10 11 13 14 15; do
        level "${c}l$l"
        [ "$l" = 15 ] && break
        echo "tap Next"
        # The first bonus level earned says so once.
        [ "${c}l$l" = w1c0c0l3 ] && printf 'until text BONUS LEVEL unlocked!\nwait 1\ntap OK\n'
        started
    done
    echo "shot $shots/campaign_${c}_won.png"
    to_map
    # The first return to the map after a win tours the store.
    if [ "$c" = w1c0c0 ]; then
        for _ in 1 2 3 4; do printf 'until text Press to continue\nwait 1\ntap Press to continue\n'; done
        echo "wait 3"
    fi
    for l in 4 8 12 16; do
        castle
        for _ in $(seq 1 "$index"); do printf 'tap Next\nwait 2\n'; done
        printf 'tap Level%s\nuntil text PLAY\nwait 1\ntap PLAY\n' "$l"
        printf 'until text To play this level you need to watch an Ad\nwait 1\ntap Main\n'
        started
        level "${c}l$l"
        to_map
    done
    echo "shot $shots/campaign_${c}_board.png"
    echo "state"
}

index=0
for c in $chapters; do
    # A chapter is played whole or not at all: the campaign ends before one that is not all built yet.
    for l in $(seq 1 16); do
        [ -f "$(dirname "$0")/../runs/${c}l$l.play" ] && continue
        echo "the campaign ends before chapter $c: ${c}l$l has no recorded run yet"
        break 2
    done
    starts=0
    shown=0
    {
        if [ "$index" = 0 ]; then
            printf 'until text I Agree\ntap I Agree\n'
            skip_intro
            new_player_on_map
        else
            printf 'until scene Mundo\nwait 3\n'
            # Today's gift, taken at the start of the launch: left waiting, it would open by itself on a
            # later return to the map (90 s into a launch) and stand over the castle. Once taken, the
            # button does nothing until tomorrow.
            printf 'tap Gift\nuntil text Daily Gift\nwait 1\ntap Collect\nwait 3\ntap Close\nwait 3\n'
            castle
        fi
        chapter "$c" "$index"
    } >"$work/$c.play"
    [ -n "${SHOTS:-}" ] && cp "$work/$c.play" "$shots/"
    # Seed 1, as the stored runs were found with: each level then deals its runner the same luck.
    "$playtest" --data-dir "$work/data" --seed 1 "$work/$c.play" >"$work/$c" 2>"$work/log" ||
        fail "the launch of chapter $c failed"
    index=$((index + 1))
done

# The finished save: the statistics count every star; then random play on the map and in a level, and
# ordinary taps still lead from the map into a level.
{
    printf 'until scene Mundo\nwait 3\n'
    open_settings
    printf 'tap Statistics\nuntil text Distance run\nwait 1\nshot %s/campaign_statistics.png\nstate\n' "$shots"
} >"$work/statistics.play"
"$playtest" --data-dir "$work/data" --seed 11 "$work/statistics.play" >"$work/statistics" 2>"$work/log" ||
    fail "the statistics could not be opened"
stars=$((48 * index))
grep -q "\"$stars/288\"" "$work/statistics" || { tail -1 "$work/statistics"; fail "the statistics do not count $stars stars"; }
printf 'monkey 120\nstate\n' >"$work/monkey.play"
"$playtest" --data-dir "$work/data" --seed 12 --scene Mundo "$work/monkey.play" >/dev/null 2>"$work/log" ||
    fail "random play on the map of a finished game failed"
printf 'monkey 60\nstate\n' >"$work/monkey.play"
"$playtest" --data-dir "$work/data" --seed 13 --level w1c0c1l5 "$work/monkey.play" >/dev/null 2>"$work/log" ||
    fail "random play in a level of a finished game failed"
printf 'until scene Mundo\nwait 3\n%s\ntap Level1\nuntil text PLAY\nwait 1\ntap PLAY\nuntil scene w1c0c0l1\nuntil text Tap to run\n' \
    "$(castle)" >"$work/again.play"
"$playtest" --data-dir "$work/data" --seed 14 "$work/again.play" >/dev/null 2>"$work/log" ||
    fail "after random play, the map did not lead into a level"
echo "campaign journey: ok"
