#!/usr/bin/env bash
# Opens every kind of dialog and banner of the showcase scene at 4:3 and 21:9, as a player would, and
# keeps a picture of each in $SHOTS (a temporary folder unless given). Buttons without a label are
# pressed where the window puts them, in fractions of the screen for each shape.
set -euo pipefail
playtest=$1
shots=${SHOTS:-$(mktemp -d)}
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
mkdir -p "$shots"

tour() {  # size, close button x y, main button y, next page x y
    local size=$1 cx=$2 cy=$3 my=$4 nx=$5 ny=$6
    rm -rf "$data"/*
    "$playtest" --scene UiKit --size "$size" --data-dir "$data" - <<SCRIPT
wait 0.5
shot $shots/${size}_home.png
tap Notice
wait 1.5
shot $shots/${size}_notice.png
tap OK
wait 1
tap Question
wait 1.5
shot $shots/${size}_question.png
down 0 $cx $cy
up 0
wait 1
tap Three Ways
wait 1.5
shot $shots/${size}_three_buttons.png
tap Restart
wait 1
tap Gift
wait 1.5
shot $shots/${size}_icon_and_corner.png
down 0 0.5 $my
up 0
wait 1
tap Skip Level
wait 1.5
shot $shots/${size}_skip_level.png
down 0 0.5 $my
up 0
wait 1
tap Notifications
wait 1.5
shot $shots/${size}_notifications.png
down 0 0.5 $my
up 0
wait 1
down 0 $nx $ny
up 0
wait 0.5
tap Banner
wait 1.6
shot $shots/${size}_banner.png
wait 4
tap +100 Coins
wait 1.2
shot $shots/${size}_amount_gain.png
wait 3
tap -5 Coins
wait 1.2
shot $shots/${size}_amount_loss.png
wait 3
tap Power-ups
wait 1.2
shot $shots/${size}_amount_queue.png
wait 12
tap Rate Us
wait 1.5
shot $shots/${size}_rate_us.png
down 0 $cx $cy
up 0
wait 1
until text 95
SCRIPT
}

tour 960x720 0.856 0.752 0.293 0.933 0.474
tour 1680x720 0.769 0.833 0.226 0.827 0.466
echo "pictures in $shots"
