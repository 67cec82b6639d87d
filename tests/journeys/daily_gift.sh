#!/usr/bin/env bash
# The daily gift over eight days of one player, one start of the game a day at ten in the morning: the
# gift icon opens the gift, Collect takes the day's gift; on the fourth day the video doubles it, the
# fifth day is missed and the row goes on from where it stood. A second start on the eighth day finds
# only the countdown, and the coins stay as they were. Under a time service, a device clock moved days on
# gains nothing; offline, the gift icon brings the notice instead of the gift.
set -euo pipefail
playtest="$1"
save_edit="$2"
. "$(dirname "$0")/lib.sh"
journey_start

# A player past the tutorial and the tours, with no coins.
prepare_player "$work/data" coin=0

# One start on day $1 (two digits of March 2027); $2 is what the player does once the gift is open.
day() {
    local d="$1" act="$2"
    {
        printf 'date 2027-03-%sT10:00\nwait 2\ntap Gift\nuntil text Daily Gift\nwait 1\n' "$d"
        printf 'shot %s/gift_%s_open.png\n' "$shots" "$d"
        printf '%s\n' "$act"
        printf 'wait 2\nshot %s/gift_%s_after.png\nstate\n' "$shots" "$d"
    } >"$work/day$d.play"
    "$playtest" --data-dir "$work/data" --seed 3 --size 1280x720 --scene Mundo "$work/day$d.play" \
        >"$work/state$d" 2>"$work/log$d" || { tail -20 "$work/log$d"; echo "day $d failed"; exit 1; }
}
# Whether the state of day $1 shows the text $2.
shows() { grep -q "\"$2\"" "$work/state$1"; }
coins() { shows "$1" "$2" || { cat "$work/state$1"; echo "day $1: expected $2 coins"; exit 1; }; }

collect=$'tap Collect'
day 01 "$collect"
coins 01 50
day 02 "$collect"
day 03 "$collect"
# The fourth day's 100 coins doubled by a watched video.
day 04 $'tap Double it\nwait 8\nuntil text Your next gift in'
coins 04 250
shows 04 "200" || { cat "$work/state04"; echo "the doubled amount is not shown"; exit 1; }
# The fifth day is missed; the sixth takes the fifth gift.
day 06 "$collect"
day 07 "$collect"
day 08 "$collect"
coins 08 250
grep -q "Your next gift in" "$work/state08" || { cat "$work/state08"; echo "no countdown after the collection"; exit 1; }

# Started again the same day: the countdown, the buttons off, no second gift.
cat >"$work/again.play" <<PLAY
date 2027-03-08T18:00
wait 2
tap Gift
until text Daily Gift
wait 1
shot $shots/gift_08_again.png
tap Collect
wait 2
state
PLAY
"$playtest" --data-dir "$work/data" --seed 3 --size 1280x720 --scene Mundo "$work/again.play" \
    >"$work/stateagain" 2>"$work/logagain" || { tail -20 "$work/logagain"; echo "the second start failed"; exit 1; }
grep -q "Your next gift in" "$work/stateagain" || { cat "$work/stateagain"; echo "no countdown on the second start"; exit 1; }
grep -q '"250"' "$work/stateagain" || { cat "$work/stateagain"; echo "the second start changed the coins"; exit 1; }
# A time service that reads the eighth day's evening, whatever the device says: a device clock moved on
# to the twelfth finds only the countdown.
port_file="$work/port"
python3 - "$port_file" <<'SERVE' &
import http.server, sys
class Clock(http.server.BaseHTTPRequestHandler):
    def do_GET(self):
        body = b'{"datetime":"2027-03-08T19:00:00+00:00"}'
        self.send_response(200)
        self.send_header("Content-Type", "application/json")
        self.send_header("Content-Length", str(len(body)))
        self.end_headers()
        self.wfile.write(body)
    def log_message(self, *args):
        pass
server = http.server.HTTPServer(("127.0.0.1", 0), Clock)
open(sys.argv[1], "w").write(str(server.server_port))
server.serve_forever()
SERVE
server=$!
trap 'kill $server 2>/dev/null; rm -rf "$work"' EXIT
for _ in $(seq 50); do [ -s "$port_file" ] && break; sleep 0.1; done
cat >"$work/moved.play" <<PLAY
date 2027-03-12T10:00
wait 3
tap Gift
until text Daily Gift
wait 1
shot $shots/gift_moved_clock.png
tap Collect
wait 2
state
PLAY
"$playtest" --data-dir "$work/data" --seed 3 --size 1280x720 --scene Mundo --set "time_url=http://127.0.0.1:$(cat "$port_file")/time" \
    "$work/moved.play" >"$work/statemoved" 2>"$work/logmoved" || { tail -20 "$work/logmoved"; echo "the moved clock failed"; exit 1; }
grep -q "Your next gift in" "$work/statemoved" || { cat "$work/statemoved"; echo "the moved clock found a gift"; exit 1; }
grep -q '"250"' "$work/statemoved" || { cat "$work/statemoved"; echo "the moved clock changed the coins"; exit 1; }

# Offline on a later day: the icon brings the notice, and nothing is granted.
cat >"$work/offline.play" <<PLAY
network off
date 2027-03-13T10:00
wait 3
tap Gift
until text No internet connection
wait 1
shot $shots/gift_offline.png
state
PLAY
"$playtest" --data-dir "$work/data" --seed 3 --size 1280x720 --scene Mundo "$work/offline.play" \
    >"$work/stateoffline" 2>"$work/logoffline" || { tail -20 "$work/logoffline"; echo "the offline start failed"; exit 1; }
grep -q "Who's there?" "$work/stateoffline" || { cat "$work/stateoffline"; echo "no offline notice"; exit 1; }
grep -q '"Daily Gift"' "$work/stateoffline" && { cat "$work/stateoffline"; echo "the gift opened offline"; exit 1; }
grep -q '"250"' "$work/stateoffline" || { cat "$work/stateoffline"; echo "the offline start changed the coins"; exit 1; }
echo "daily gift journey: ok"
