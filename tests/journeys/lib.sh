# What the journeys share: their work folder, and steps printed as playtest script lines. Source this
# file.

# The game's content folder, for the tools that prepare saves.
content="$(dirname "${BASH_SOURCE[0]}")/../../content"

# A save for a player past the tutorial and both tours of the map, so that nothing holds the map's
# input, with any further keys: prepare_player FOLDER [KEY=VALUE ...]. Needs $save_edit.
prepare_player() {
    local folder="$1"
    shift
    "$save_edit" --data-dir "$folder" --content "$content" stgComplt0=1 TdM1Access=2 TdM2Access=3 "$@"
}

# A failed step: the end of the game's log, and why.
fail() {
    tail -40 "$work/log"
    echo "$1"
    exit 1
}

# A work folder removed on exit, and where pictures go ($SHOTS, or the work folder).
journey_start() {
    work=$(mktemp -d)
    trap 'rm -rf "$work"' EXIT
    shots="${SHOTS:-$work}"
}

# A recorded run of tests/runs without the lines that end it (from the wait for Next on), for a journey
# to follow with its own.
recorded_run() { grep -v '^#' "$(dirname "${BASH_SOURCE[0]}")/../runs/$1.play" | sed '/^until text Next$/,$d'; }

# The intro, skipped with two taps once the king speaks.
skip_intro() {
    printf 'until scene hq\nuntil text King Grumbold\n'
    for text in "Tap again to skip" ""; do
        printf 'down 0 0.5 0.5\nwait 0.1\nup 0\n'
        [ -n "$text" ] && printf 'until text %s\n' "$text"
    done
    return 0
}

# The settings window opened from the map's gear.
open_settings() { printf 'tap Settings\nuntil text Statistics\nwait 0.5\n'; }

# A lesson card of the tutorial: wait for its text, take a picture, and press its button.
lesson() { printf 'until text %s\nwait 1\nshot %s/tutorial_%s.png\ntap %s\n' "$1" "$shots" "$2" "${3:-Got it!}"; }
# A press on the jump half once the knight has passed x, held for the given seconds.
jump() { printf 'until x %s\ndown 1 0.8 0.5\nwait %s\nup 1\n' "$1" "$2"; }

# The tutorial's run from its start to the finish: every lesson read and done, the Shield tapped
# before the spikes, ending where Next shows.
tutorial_lessons() {
    echo "start"
    lesson "HOLD the LEFT" stop
    printf 'until x 24.5\ndown 2 0.2 0.5\nwait 3.6\nup 2\n'
    lesson "TAP the RIGHT" hop
    jump 42.3 0.1
    lesson "HOLD the RIGHT side longer" leap
    jump 56.2 0.3
    lesson "Grab coins" coins
    jump 84 0.1
    lesson "Run past a FLAG" flag
    lesson "Spikes ahead" shield
    echo "tap Shield"
    jump 113.6 0.3
    lesson "Well done!" ready "Onward!"
    echo "until text Next"
}

# The tutorial from its first card to the world map, taken cleanly: the Shield dragged into its slot,
# the lessons, Next at the finish.
tutorial_run() {
    lesson "Drag the SHIELD" board
    echo "until text Tap to run"
    echo "drag Shield Slot0"
    tutorial_lessons
    echo "wait 1"
    echo "tap Next"
    echo "until scene Mundo"
}

# A new player on the world map: the opening tour opens the first castle by itself and shows only
# the tutorial's icon; the tutorial, taken to its end, leads back to the map, where the tour opens
# the castle again, now with its level board. Ends inside the first castle.
new_player_on_map() {
    echo "until scene Mundo"
    echo "wait 9"
    echo "tap Tutorial"
    echo "until scene Tutorial"
    tutorial_run
    echo "wait 5"
}
