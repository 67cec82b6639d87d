#!/usr/bin/env bash
# A fall in level 1 past its first flag, and every way back, by touch: the death panel's countdown
# restarts the level; a video brings the knight back to the flag and leaves him a credit; the credit
# brings him back again; the snapshot of the fall is shared as a real picture file.
set -euo pipefail
playtest="$1"
. "$(dirname "$0")/lib.sh"
journey_start
fall=$(cat "$(dirname "$0")/level1_fall.play")
cat >"$work/death.play" <<PLAY
start
$fall
shot $shots/death_panel.png
# The countdown runs out: the level starts over, the knight at the start.
until text Tap to run
state
start
$fall
# The video: watched to its end, it brings him back to the flag.
tap Free
until text Stop. Wait. Jump!
shot $shots/death_video.png
until text Tap to run
state
start
# From the flag, straight into the pit again; the video left him a credit.
until text Tap to hurry
until text Back to the flag!
shot $shots/death_credit.png
tap BackToFlag
until text Tap to run
state
start
until text Tap to hurry
wait 3
tap Share
until text Share your fall!
# The window scales in over a second.
wait 1.2
shot $shots/death_share.png
tap Share
until text Open the picture
wait 1
shot $shots/death_sheet.png
state
tap Close
wait 1
tap Close
wait 1
# A skip without a skip credit asks, and then spends and skips nothing.
tap Skip
until text Do you want to skip current level?
wait 1
shot $shots/death_skip.png
tap Main
wait 1
state
PLAY
"$playtest" --data-dir "$work/data" --seed 3 --level w1c0c0l1 "$work/death.play" >"$work/state" 2>"$work/log" ||
    { cat "$work/log"; exit 1; }
knight() { sed -n "${1}p" "$work/state" | grep -o '"x":[-0-9.]*' | cut -d: -f2; }
# After the countdown: at the start. After the video and the credit: at the flag, 45 along.
awk -v x="$(knight 1)" 'BEGIN { exit !(x < 3) }' || { cat "$work/state"; echo "the countdown did not restart the level"; exit 1; }
for line in 2 3; do
    awk -v x="$(knight $line)" 'BEGIN { exit !(x > 40 && x < 50) }' ||
        { cat "$work/state"; echo "respawn $line was not at the flag"; exit 1; }
done
grep -q "Stage Check Credit Type || v" "$work/log" 2>/dev/null || grep -q "CheckCredit || v" "$work/log" ||
    { cat "$work/log"; echo "no credit respawn was reported"; exit 1; }
sed -n 5p "$work/state" | grep -q '"scenes":\["w1c0c0l1","LevelBase"\]' ||
    { sed -n 5p "$work/state"; echo "a skip without a credit left the level"; exit 1; }
picture=$(find "$work/data" -name output.png | head -1)
[ -n "$picture" ] || { echo "no shared picture was written"; exit 1; }
[ "$(head -c 8 "$picture" | od -An -tx1 | tr -d ' \n')" = "89504e470d0a1a0a" ] || { echo "the shared file is no PNG"; exit 1; }
echo "level death journey: ok"
