#!/usr/bin/env bash
# The map's locks by touch: a locked level's icon opens the stage window's locked layout with its
# message; stepping from the last level of the first chapter into the second, which needs stars, says
# "Chapter locked"; and a bonus level, opened by three stars on the three levels before it, is played
# after its rewarded video.
set -euo pipefail
playtest="$1"
. "$(dirname "$0")/lib.sh"
journey_start

# A first visit, and the tutorial entered and left from its pause screen, so that the board shows.
# All in one sitting: the map's first-visit keys reach the save file only with the next save.
cat >"$work/locks.play" <<PLAY
wait 9
tap Tutorial
until scene Tutorial
until text Got it!
tap Got it!
until text Tap to run
tap Pause
until text Tutorial
wait 1
tap Exit
until text Do you want to exit the level?
wait 1
tap Main
until scene Mundo
wait 5
shot $shots/locks_board.png
tap Level2
until text LEVEL 2 LOCKED!
wait 1
shot $shots/locks_level.png
state
tap Close
wait 1
tap Level16
until text LEVEL 16 LOCKED!
wait 1
shot $shots/locks_bonus_level.png
tap Next
until text Chapter locked
wait 1
shot $shots/locks_chapter.png
state
tap OK
wait 1
tap Close
wait 1
network on
tap Level1
until text PLAY
tap PLAY
until scene w1c0c0l1
until text Tap to run
$(recorded_run w1c0c0l1)
until text Next
wait 3
tap Next
until scene w1c0c0l2
until text Tap to run
$(recorded_run w1c0c0l2)
until text Next
wait 3
tap Next
until scene w1c0c0l3
until text Tap to run
$(recorded_run w1c0c0l3)
until text Next
wait 3
tap Exit
until text Do you want to exit the level?
wait 1
tap Main
until scene Mundo
# Back on the map after a win, the store tour comes first; pressed through, it leaves the player
# before the castle.
$(for i in 1 2 3 4; do printf 'until text Press to continue\nwait 1\ntap Press to continue\n'; done)
wait 3
tap Castle0
wait 4
shot $shots/locks_three_won.png
tap Level4
until text PLAY
wait 1
shot $shots/locks_bonus_window.png
tap PLAY
until text To play this level you need to watch an Ad
wait 1
shot $shots/locks_bonus_question.png
tap Main
until scene w1c0c0l4
until text Tap to run
state
PLAY
"$playtest" --data-dir "$work/data" --seed 9 --scene Mundo "$work/locks.play" >"$work/state" 2>"$work/log" ||
    { tail -40 "$work/log"; exit 1; }
grep -q "To play this LEVEL, complete the previous one!" "$work/state" || { cat "$work/state"; echo "no locked level message"; exit 1; }
grep -q "lack of stars" "$work/state" || { cat "$work/state"; echo "no locked chapter message"; exit 1; }
grep -q '"scenes":\["w1c0c0l4","LevelBase"\]' "$work/state" || { tail -1 "$work/state"; echo "the bonus level did not load"; exit 1; }
echo "map locks journey: ok"
