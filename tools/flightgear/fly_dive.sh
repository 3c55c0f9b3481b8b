#!/bin/bash
# Flies the UFO through one dive in FlightGear, unattended, and records its
# telemetry (the generic protocol of packaging/flightgear and --native-fdm).
#   tools/flightgear/fly_dive.sh OUT_DIR [ANGLE_DEG [SPEED_KMH [ALTITUDE_FT [SECONDS [FLOOR_M]]]]]
# Needs flightgear, xvfb, dbus, curl, python3 and unshare (util-linux).
# FlightGear draws on a private Xvfb with Mesa's software GL, which it
# survives only with the terrain left undrawn (the height above ground is
# still worked out); it aborts at start without a D-Bus session bus, so it
# gets a private one. Its servers (HTTP, telnet) would listen on every
# interface: the script runs in a network namespace of its own with only
# the loopback up. While the dive is flown FlightGear also sends both
# formats to 127.0.0.1 ports $STELOVIR_LIVE_GENERIC (one or more, apart by
# blanks) and $STELOVIR_LIVE_NATIVE when set (for readers running in the
# same namespace). Writes into OUT_DIR
# flightgear.packets, flightgear-native.packets (tools/flightgear/packet_log.py),
# and from them xplane.packets and values.csv (derive_recording.py), the logs
# of the run and summary.txt; exits 0 when the dive held.
set -u
out=${1:?usage: fly_dive.sh OUT_DIR [ANGLE [SPEED [ALTITUDE_FT [SECONDS [FLOOR_M]]]]]}
angle=${2:-45}
speed=${3:-450}
altitude=${4:-12000}
seconds=${5:-30}
floor=${6:-150}
here=$(cd "$(dirname "$0")" && pwd)
addon=$(cd "$here/../../packaging/flightgear" && pwd)

source "$here/own_network.sh"
in_own_network "$here/fly_dive.sh" "$@"
mkdir -p "$out"
out=$(cd "$out" && pwd)
work=$(mktemp -d)
xvfb=
dbus=
fgfs=
finish() {
    for pid in $fgfs $dbus $xvfb; do
        kill "$pid" 2>/dev/null
    done
    for pid in $fgfs $dbus $xvfb; do
        for _ in $(seq 50); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
        kill -9 "$pid" 2>/dev/null
    done
    rm -rf "$work"
}
trap finish EXIT
trap 'exit 143' TERM INT HUP

# Ports inside this namespace: nothing else listens here.
http_port=5520
record_generic=5510
record_native=5511

Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$work/display" >"$out/xvfb.log" 2>&1 &
xvfb=$!
for _ in $(seq 200); do [ -s "$work/display" ] && break; sleep 0.1; done
if [ ! -s "$work/display" ]; then
    echo "Xvfb did not start" >&2
    exit 1
fi
display=:$(head -n 1 "$work/display")

dbus-daemon --session --nofork --nosyslog --address="unix:path=$work/bus" >"$out/dbus.log" 2>&1 &
dbus=$!
for _ in $(seq 100); do [ -S "$work/bus" ] && break; sleep 0.1; done

outputs=(--generic=socket,out,20,127.0.0.1,$record_generic,udp,stelovir
         --native-fdm=socket,out,20,127.0.0.1,$record_native,udp)
for generic_port in ${STELOVIR_LIVE_GENERIC:-}; do
    outputs+=(--generic=socket,out,20,127.0.0.1,$generic_port,udp,stelovir)
done
[ -n "${STELOVIR_LIVE_NATIVE:-}" ] &&
    outputs+=(--native-fdm=socket,out,20,127.0.0.1,$STELOVIR_LIVE_NATIVE,udp)
mkdir -p "$work/home"
env DISPLAY="$display" FG_HOME="$work/home" LIBGL_ALWAYS_SOFTWARE=1 \
    DBUS_SESSION_BUS_ADDRESS="unix:path=$work/bus" \
    /usr/games/fgfs --aircraft=ufo --vc=243 --airport=BIKF --heading=200 --altitude="$altitude" \
    --wind=0@0 --timeofday=noon --geometry=640x480 --disable-sound --disable-fgcom \
    --disable-ai-models --disable-ai-traffic --disable-random-objects --disable-random-vegetation \
    --disable-random-buildings --disable-terrasync --disable-real-weather-fetch --disable-clouds \
    --disable-clouds3d --disable-splash-screen --disable-save-on-exit --fog-fastest \
    --prop:/sim/rendering/draw-mask/terrain=false --prop:/sim/rendering/texture-cache/cache-enabled=false \
    --prop:/sim/frame-rate-throttle-hz=30 --prop:/engines/engine/speed-max-mps=200 \
    --httpd=127.0.0.1:$http_port --addon="$addon" "${outputs[@]}" \
    >"$out/fgfs.log" 2>&1 &
fgfs=$!

python3 "$here/fly_dive.py" --http $http_port --generic $record_generic --native $record_native \
    --out "$out" --angle "$angle" --speed "$speed" --seconds "$seconds" --floor "$floor" \
    >"$out/summary.txt" 2>"$out/fly_dive.log"
status=$?
cat "$out/fly_dive.log" "$out/summary.txt"
[ -f "$out/flightgear.packets" ] && python3 "$here/derive_recording.py" "$out"

# A clean stop through the simulator's own exit command, else a signal.
curl -s -m 5 "http://127.0.0.1:$http_port/run.cgi?value=exit" >/dev/null
for _ in $(seq 100); do kill -0 "$fgfs" 2>/dev/null || break; sleep 0.2; done
exit "$status"
