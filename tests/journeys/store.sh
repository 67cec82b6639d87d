#!/usr/bin/env bash
# The coin store by touch, from prepared saves: a Fast pack and a Fast upgrade bought with exactly the
# coins they cost, each refused when the player is one coin short; then, inside level 1, an empty
# power-up opens the mini store on its screen and a pack is bought there.
set -euo pipefail
playtest="$1"
save_edit="$2"
. "$(dirname "$0")/lib.sh"
journey_start

# To the stall by the tab bar's store tab, and a tap on the stall once the camera stands before it.
to_the_store() { printf 'wait 2\ndown 0 0.383 0.056\nwait 0.1\nup 0\nwait 3\ndown 0 0.5 0.45\nwait 0.1\nup 0\nuntil text Packs\n'; }

# Runs a script on a fresh save holding `coins`; its `state` lines in $work/state.
play() {
    local name="$1" coins="$2" where="$3"
    rm -rf "$work/data"
    prepare_player "$work/data" coin="$coins" CameraOption=0
    "$playtest" --data-dir "$work/data" --seed 3 --size 1280x720 $where "$work/$name.play" >"$work/state" 2>"$work/log" ||
        { tail -20 "$work/log"; echo "the $name journey failed"; exit 1; }
}
# Whether state line $1 shows the text $2 among its visible texts.
shows() { sed -n "${1}p" "$work/state" | grep -q "\"$2\""; }

# The pack: 300 coins exactly buy one Fast; 299 are refused.
cat >"$work/pack.play" <<PLAY
$(to_the_store)
shot $shots/store_list.png
tap Tab1
until text x200
shot $shots/store_fast_packs.png
tap 300
until text Buy 1 Fast?
wait 1
shot $shots/store_buy_fast.png
tap Main
wait 2
tap Tab0
wait 0.5
shot $shots/store_bought_fast.png
state
PLAY
play pack 300 "--scene Mundo"
shows 1 "Owned" && sed -n 1p "$work/state" | grep -q '"Fast","Owned","1"' ||
    { cat "$work/state"; echo "the pack did not reach the stock"; exit 1; }
sed -n 1p "$work/state" | grep -q '"Coin Alert!"' && { echo "300 coins were refused"; exit 1; }

cat >"$work/pack_short.play" <<PLAY
$(to_the_store)
tap Tab1
until text x200
tap 300
until text Coin Alert!
wait 1
shot $shots/store_pack_refused.png
tap Main
wait 1
tap Tab0
wait 0.5
state
PLAY
play pack_short 299 "--scene Mundo"
sed -n 1p "$work/state" | grep -q '"Fast","Owned","0"' || { cat "$work/state"; echo "299 coins bought a pack"; exit 1; }
shows 1 "299" || { cat "$work/state"; echo "the refused pack spent coins"; exit 1; }

# The upgrade: Fast from level 0 costs 1,000; 999 are refused.
cat >"$work/upgrade.play" <<PLAY
$(to_the_store)
tap 1,000
until text Upgrade Fast?
wait 1
shot $shots/store_upgrade_fast.png
tap Main
wait 2
shot $shots/store_upgraded_fast.png
state
PLAY
play upgrade 1000 "--scene Mundo"
shows 1 "2,000" || { cat "$work/state"; echo "the upgrade did not raise the level"; exit 1; }
shows 1 "1,000" && { cat "$work/state"; echo "the old price still shows"; exit 1; }

cat >"$work/upgrade_short.play" <<PLAY
$(to_the_store)
tap 1,000
until text Coin Alert!
wait 1
shot $shots/store_upgrade_refused.png
tap Main
wait 1
state
PLAY
play upgrade_short 999 "--scene Mundo"
shows 1 "1,000" && shows 1 "999" || { cat "$work/state"; echo "999 coins bought the upgrade"; exit 1; }

# The mini store: before the run, the empty Slow power-up opens it on the Slow packs.
cat >"$work/mini.play" <<PLAY
until text Tap to run
wait 1
tap Slow
until text x200
shot $shots/mini_store_slow.png
tap 400
until text Buy 1 Slow?
wait 1
tap Main
wait 2
shot $shots/mini_store_bought.png
tap Close
until text Power-ups
shot $shots/mini_store_list.png
tap Close
wait 1
shot $shots/mini_store_closed.png
state
PLAY
play mini 400 "--level w1c0c0l1"
sed -n 1p "$work/state" | grep -q '"Power-ups"' && { cat "$work/state"; echo "the mini store stayed open"; exit 1; }
sed -n 1p "$work/state" | grep -q '"time_scale":1.0' || { cat "$work/state"; echo "the clock stayed stopped"; exit 1; }
sed -n 1p "$work/state" | grep -q '"Drag into a slot","0","0","1","0"' ||
    { cat "$work/state"; echo "the board does not count the bought Slow"; exit 1; }
echo "store journey: ok"
