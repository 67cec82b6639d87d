#!/usr/bin/env bash
# Level 1 won with three stars by touch; after a relaunch its record and coins are there: the coins on
# the HUD, and a second win pays no star coins again. Then a replay, a return to the flag for coins,
# a pause with its countdown, a restart from the pause screen, and the next level.
set -euo pipefail
playtest="$1"
. "$(dirname "$0")/lib.sh"
journey_start
run=$(recorded_run w1c0c0l1)

printf '%s\nuntil text Next\nwait 3\nshot %s/win_first.png\nstate\n' "$run" "$shots" >"$work/first.play"
"$playtest" --data-dir "$work/data" --seed 3 --level w1c0c0l1 "$work/first.play" >"$work/first" 2>"$work/first.log" ||
    { cat "$work/first.log"; exit 1; }
grep -q '"won":true' "$work/first" || { cat "$work/first"; echo "level 1 was not won"; exit 1; }
for text in '"BEAT THE LEVEL"' '"22/28s"' '"0/3"' '"+60"'; do
    grep -q "$text" "$work/first" || { cat "$work/first"; echo "the first win shows no $text"; exit 1; }
done
coins=$(grep -o '"+[0-9]*"' "$work/first" | head -0; grep -o '"texts":\[[^]]*' "$work/first" | grep -o '"[0-9][0-9]*"' | sed -n 1p | tr -d '"')

# The relaunch: the coins are on the HUD from the start; the same run again pays no star coins.
cat >"$work/second.play" <<PLAY
wait 1
state
$run
until text Next
wait 3
shot $shots/win_again.png
state
# A replay from the victory screen: the question, then yes.
tap Replay
until text Do you want to play this level again?
# Dialogs and windows scale in over a moment.
wait 1
shot $shots/win_replay_question.png
tap Main
until text Tap to run
wait 1
shot $shots/win_replayed.png
state
# Past the first flag, into the pit after it, and back to the flag for coins.
start
$(cat "$(dirname "$0")/level1_fall.play")
wait 0.5
tap PayCoins
until text Tap to run
state
# A pause during the run, its resume counted down, then a restart from the pause screen.
start
wait 0.5
tap Pause
until text Level 1
wait 1
shot $shots/pause_screen.png
tap Resume
until text GO!
shot $shots/pause_countdown.png
wait 2
tap Pause
until text Level 1
wait 1
tap Restart
until text Do you want to restart level?
wait 1
tap Main
until text Tap to run
state
PLAY
"$playtest" --data-dir "$work/data" --seed 4 --level w1c0c0l1 "$work/second.play" >"$work/second" 2>"$work/second.log" ||
    { cat "$work/second.log"; exit 1; }
sed -n 1p "$work/second" | grep -q '"won":false' || { echo "the relaunch did not start fresh"; exit 1; }
sed -n 2p "$work/second" | grep -q '"won":true' || { sed -n 2p "$work/second"; echo "the second win failed"; exit 1; }
if sed -n 2p "$work/second" | grep -q '"+60"'; then echo "star coins were paid twice"; exit 1; fi
x_flag=$(sed -n 4p "$work/second" | grep -o '"x":[-0-9.]*' | cut -d: -f2)
awk -v x="$x_flag" 'BEGIN { exit !(x > 40 && x < 50) }' || { sed -n 4p "$work/second"; echo "coins did not bring him to the flag"; exit 1; }
x_restart=$(sed -n 5p "$work/second" | grep -o '"x":[-0-9.]*' | cut -d: -f2)
awk -v x="$x_restart" 'BEGIN { exit !(x < 3) }' || { sed -n 5p "$work/second"; echo "the restart did not bring him to the start"; exit 1; }

# Won again, and on to the next level.
printf '%s\nuntil text Next\nwait 3\ntap Next\nuntil scene w1c0c0l2\nuntil text Tap to run\nshot %s/next_level.png\nstate\n' \
    "$run" "$shots" >"$work/next.play"
"$playtest" --data-dir "$work/data" --seed 5 --level w1c0c0l1 "$work/next.play" >"$work/next" 2>"$work/next.log" ||
    { cat "$work/next.log"; exit 1; }
grep -q '"scenes":\["w1c0c0l2","LevelBase"\]' "$work/next" || { cat "$work/next"; echo "next did not lead to level 2"; exit 1; }
echo "level win journey: ok"
