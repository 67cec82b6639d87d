#!/usr/bin/env bash
# Privacy consent by touch: a first start is held at the title by the privacy panel, whose privacy policy
# and terms open the game's own pages in the browser, until the player agrees, then goes on to the world
# map; withdrawing consent in the map's settings brings the panel back,
# and a restart before agreeing again still finds it there.
set -euo pipefail
playtest="$1"
save_edit="$2"
. "$(dirname "$0")/lib.sh"
journey_start

# A player past the tutorial and the tours, who has never agreed.
prepare_player "$work/data" CameraOption=0

cat >"$work/agree.play" <<PLAY
until scene Splash 2
until text I Agree
wait 6
shot $shots/consent_panel.png
state
tap Privacy Policy
wait 0.5
tap Terms of Service
wait 0.5
tap I Agree
until scene Mundo
wait 2
state
tap Settings
until text Statistics
wait 0.5
tap Privacy
until text Are you sure you want to withdraw your privacy consent?
wait 1
shot $shots/consent_withdraw.png
tap Main
until scene Splash 2
until text I Agree
wait 2
state
PLAY
"$playtest" --data-dir "$work/data" --seed 3 --size 1280x720 "$work/agree.play" >"$work/state" 2>"$work/log" ||
    fail "the consent journey failed"
cat "$work/state"
sed -n 1p "$work/state" | grep -q '"scenes":\["Splash 2"\]' || fail "the panel did not hold the title"
sed -n 2p "$work/state" | grep -q '"scenes":\["Mundo"' || fail "consent did not lead to the map"
sed -n 3p "$work/state" | grep -q '"scenes":\["Splash 2"\]' || fail "the withdrawal did not bring the panel back"
# The panel's two pages are the game's own, handed to the device's browser.
for page in privacy_policy terms_of_service; do
    grep -q "pages/$page.html" "$work/log" || fail "the $page page was not opened"
done

# The withdrawal was saved at once: a new start is held again, and agreeing leads on once more.
cat >"$work/again.play" <<PLAY
until scene Splash 2
until text I Agree
wait 5
state
tap I Agree
until scene Mundo
state
PLAY
"$playtest" --data-dir "$work/data" --seed 3 --size 1280x720 "$work/again.play" >"$work/state" 2>"$work/log" ||
    fail "the second start failed"
sed -n 1p "$work/state" | grep -q '"scenes":\["Splash 2"\]' || fail "the withdrawal was not kept"
sed -n 2p "$work/state" | grep -q '"scenes":\["Mundo"' || fail "consent did not lead to the map again"
echo "consent journey: ok"
