#!/bin/bash
# The live sight against a real FlightGear: flies the UFO through a 45 degree
# dive at 450 km/h from 3660 m (tools/flightgear/fly_dive.sh) while
# `stelovir live` reads FlightGear's generic protocol and its native-fdm
# packets as they come, then sends the dive's X-Plane DATA packets (made
# from the recorded flight) to `stelovir live xplane:`, and checks every
# solution against the recorded values solved apart (check_end_to_end.py).
# The window follows the same flight (`stelovir --live`, on a private Xvfb),
# and its screenshots' aim mark is checked against the same solution.
#   tests/live/end_to_end.sh STELOVIR_BINARY [WORK_DIR]
# Runs in a network namespace of its own. Exits 0 when every check passed.
set -u
binary=$(readlink -f "${1:?usage: end_to_end.sh STELOVIR_BINARY [WORK_DIR]}")
here=$(cd "$(dirname "$0")" && pwd)
tools=$(cd "$here/../../tools/flightgear" && pwd)
source "$tools/own_network.sh"
in_own_network "$here/end_to_end.sh" "$@"
work=${2:-}
scratch=
if [ -z "$work" ]; then
    work=$(mktemp -d)
    scratch=$work
fi
mkdir -p "$work"
started=$(date +%s)
generic=
native=
window=
finish() {
    for pid in $generic $native $window; do kill "$pid" 2>/dev/null; done
    wait 2>/dev/null
}
trap finish EXIT

"$binary" live flightgear:5500 --format json >"$work/live-flightgear.jsonl" 2>"$work/live-flightgear.err" &
generic=$!
"$binary" live flightgear-native:5501 --format json >"$work/live-flightgear-native.jsonl" \
    2>"$work/live-flightgear-native.err" &
native=$!

# The window, watched by screenshots until the dive is flown.
rm -f "$work/window-stop"
"$here/../../scripts/with_x_server.sh" python3 "$here/window_watch.py" "$binary" 5503 "$work" \
    "$work/window-stop" 2>"$work/window-watch.err" &
window=$!

STELOVIR_LIVE_GENERIC="5500 5503" STELOVIR_LIVE_NATIVE=5501 bash "$tools/fly_dive.sh" "$work/dive" 45 450 12000 30 150
flown=$?
kill "$generic" "$native"
touch "$work/window-stop"
wait "$generic" "$native" "$window"
generic=
native=
window=
if [ "$flown" -ne 0 ]; then
    echo "the dive was not flown (status $flown); see $work/dive"
    exit 1
fi

# X-Plane: the recorded flight's DATA packets at their recorded pace.
"$binary" live xplane:5502 --format json >"$work/live-xplane.jsonl" 2>"$work/live-xplane.err" &
xplane=$!
for _ in $(seq 100); do grep -q 5502 "$work/live-xplane.err" 2>/dev/null && break; sleep 0.1; done
python3 "$tools/send_packets.py" "$work/dive/xplane.packets" 5502
sleep 0.5
kill "$xplane"
wait "$xplane"

python3 "$here/check_end_to_end.py" "$work"
status=$?
if [ "$status" -eq 0 ] && [ -n "$scratch" ]; then
    rm -rf "$scratch"
    echo "end-to-end run: $(( $(date +%s) - started )) s"
else
    echo "end-to-end run: $(( $(date +%s) - started )) s, results in $work"
fi
exit "$status"
