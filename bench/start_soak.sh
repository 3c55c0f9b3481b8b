#!/usr/bin/env bash
# Starts the window again and again on a private X server, held to two CPUs
# beside two busy loops, each start ended by the first-paint probe once the
# window has painted, and counts the starts that did not end cleanly (a
# crash, a hang past 20 seconds). Run by hand, not in CI:
#   bench/start_soak.sh PROGRAM PROBE_LIBRARY [STARTS]
# e.g. bench/start_soak.sh build/stelovir build/bench/libstelovir_first_paint_probe.so 2000
# The CPUs are 0 and 1 unless SOAK_CPUS names others ("2,3"). Exits 0 when
# every start ended cleanly.
set -u
program=$(realpath "$1")
probe=$(realpath "$2")
starts=${3:-2000}
here=$(cd "$(dirname "$0")" && pwd)

if [ -z "${STELOVIR_SOAK_ON_X:-}" ]; then
    STELOVIR_SOAK_ON_X=1 exec taskset -c "${SOAK_CPUS:-0,1}" \
        "$here/../scripts/with_x_server.sh" "$0" "$program" "$probe" "$starts"
fi

work=$(mktemp -d)
loops=()
for _ in 1 2; do
    sh -c 'while :; do :; done' &
    loops+=($!)
done
trap 'kill "${loops[@]}" 2>/dev/null; wait 2>/dev/null; rm -rf "$work"' EXIT

failures=0
for ((i = 1; i <= starts; i++)); do
    (cd "$work" && LD_PRELOAD=$probe DBUS_SESSION_BUS_ADDRESS=unix:path=/nonexistent/stelovir-soak \
        timeout 20 "$program" >"$work/out" 2>"$work/err")
    status=$?
    if [ "$status" != 0 ] || ! grep -q '^first-paint-probe ' "$work/out"; then
        failures=$((failures + 1))
        echo "start $i: status $status"
        sed 's/^/    /' "$work/err" | head -n 20
    fi
    ((i % 250 == 0)) && echo "$i starts, $failures failed"
done
echo "$starts starts on $DISPLAY, CPUs $(taskset -pc $$ | sed 's/.*: //') beside two busy loops:" \
    "$failures failed"
[ "$failures" = 0 ]
