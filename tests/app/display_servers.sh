#!/usr/bin/env bash
# The window against real display servers:
#   display_servers.sh CASE PROGRAM STARTED_PROBE
# CASE is one of
#   xvfb-run           starts under xvfb-run itself (a server that resets when
#                      its last client leaves), server and program held to two
#                      CPUs beside four busy loops, again and again: every
#                      start must paint its window;
#   refused            a server that refuses the connection (no authorization)
#                      is named as such, exit status 3;
#   wayland-chosen     QT_QPA_PLATFORM=wayland with no compositor but an X
#                      display: says so and names the X display as a way on;
#   wayland-preferred  with a Wayland compositor (weston, headless) and an X
#                      display both there, the window opens on Wayland; with a
#                      dead Wayland socket, on X.
# The probe ends each start once the window has painted. Exits 77 (skipped)
# where a server it needs is not installed.
set -u
case_name=$1
program=$(realpath "$2")
probe=$(realpath "$3")
here=$(cd "$(dirname "$0")" && pwd)
with_x_server=$here/../../scripts/with_x_server.sh

work=$(mktemp -d)
children=()
trap 'kill "${children[@]}" 2>/dev/null; wait 2>/dev/null; rm -rf "$work"' EXIT
trap 'exit 143' TERM INT HUP
export DBUS_SESSION_BUS_ADDRESS=unix:path=$work/no-bus

fail() {
    echo "FAIL: $*"
    exit 1
}

need() {
    command -v "$1" >/dev/null || {
        echo "$1 is not installed: skipped (bash dev.sh test installs ${2:-$1})"
        exit 77
    }
}

# Runs the program with the probe; its output in $work/out and $work/err.
start() {
    (cd "$work" && timeout 60 env LD_PRELOAD="$probe" "$@" "$program" >"$work/out" 2>"$work/err")
}

show() {
    sed 's/^/    /' "$work/out" "$work/err" | head -n 20
}

case $case_name in
xvfb-run)
    need xvfb-run xvfb
    need xauth
    # Two of the CPUs this test may use.
    read -r -a cpus < <(taskset -pc $$ | sed 's/.*: //' | tr ',' '\n' |
        awk -F- '{ for (c = $1; c <= ($2 == "" ? $1 : $2); c++) printf "%d ", c }')
    pinned=${cpus[0]}${cpus[1]:+,${cpus[1]}}
    for _ in 1 2 3 4; do
        taskset -c "$pinned" sh -c 'while :; do :; done' &
        children+=($!)
    done
    starts=20
    failed=0
    for ((i = 1; i <= starts; i++)); do
        # xvfb-run -a takes the first display without a lock; a server
        # started beside it by someone else may take it first, which is
        # xvfb-run's failure, not the program's: that start is tried again.
        for try in 1 2 3; do
            (cd "$work" && taskset -c "$pinned" timeout 60 xvfb-run -a -e "$work/xvfb-run.log" \
                env LD_PRELOAD="$probe" "$program" >"$work/out" 2>"$work/err")
            status=$?
            grep -q 'Xvfb failed to start' "$work/err" || break
            echo "start $i: Xvfb did not start (try $try)"
        done
        if [ "$status" = 0 ] && grep -q '^started on xcb$' "$work/out"; then
            echo "start $i on CPUs $pinned: painted"
        else
            failed=$((failed + 1))
            echo "start $i on CPUs $pinned: status $status"
            show
        fi
    done
    echo "$starts starts under xvfb-run beside four busy loops: $failed failed"
    [ "$failed" = 0 ]
    ;;
refused)
    need Xvfb xvfb
    need xauth
    # The server takes the cookie whatever display it names; a client
    # looks for its display's.
    key=$(od -An -N16 -tx1 /dev/urandom | tr -d ' \n')
    xauth -q -f "$work/cookie" add :0 . "$key" 2>/dev/null
    mkfifo "$work/display"
    exec 3<>"$work/display"
    setpriv --pdeathsig TERM -- Xvfb -displayfd 4 -auth "$work/cookie" -nolisten tcp \
        4>&3 3>&- </dev/null >"$work/xvfb.log" 2>&1 &
    children+=($!)
    display=
    read -r -t 20 -u 3 display || fail "Xvfb did not come up within 20 seconds: $(cat "$work/xvfb.log")"
    xauth -q -f "$work/cookie" add ":$display" . "$key" 2>/dev/null
    start env -u QT_QPA_PLATFORM DISPLAY=":$display" XAUTHORITY="$work/no-cookie"
    status=$?
    echo "without the cookie: status $status"
    show
    [ "$status" = 3 ] || fail "a refused connection must end with status 3"
    grep -q "^stelovir: Дисплей X11 «:$display» недоступен: сервер отказал в подключении: Authorization required" \
        "$work/err" || fail "the message must say that the server refused"
    grep -q 'Reinstalling' "$work/err" && fail "the toolkit must not abort"
    # The same server with the cookie takes the window.
    start env -u QT_QPA_PLATFORM DISPLAY=":$display" XAUTHORITY="$work/cookie"
    status=$?
    echo "with the cookie: status $status"
    show
    [ "$status" = 0 ] && grep -q '^started on xcb$' "$work/out" || fail "the window must start"
    ;;
wayland-chosen)
    if [ -z "${DISPLAY:-}" ]; then
        exec "$with_x_server" "$0" "$@"
    fi
    mkdir -m 700 "$work/runtime"
    start env -u WAYLAND_DISPLAY QT_QPA_PLATFORM=wayland XDG_RUNTIME_DIR="$work/runtime"
    status=$?
    show
    [ "$status" = 3 ] || fail "no compositor: status 3"
    expected="stelovir: Экран «wayland», выбранный в QT_QPA_PLATFORM, недоступен:
Дисплей Wayland «wayland-0» недоступен: нет сокета $work/runtime/wayland-0 (сервер не запущен).
Дисплей X11 «$DISPLAY» доступен: QT_QPA_PLATFORM=xcb stelovir"
    [ "$(head -n 3 "$work/err")" = "$expected" ] || fail "expected: $expected"
    ;;
wayland-preferred)
    need weston
    if [ -z "${DISPLAY:-}" ]; then
        exec "$with_x_server" "$0" "$@"
    fi
    mkdir -m 700 "$work/runtime"
    XDG_RUNTIME_DIR="$work/runtime" setpriv --pdeathsig TERM -- weston --backend=headless-backend.so \
        --socket=wayland-test --idle-time=0 --shell=desktop-shell.so >"$work/weston.log" 2>&1 &
    children+=($!)
    for ((i = 0; i < 200; i++)); do
        [ -S "$work/runtime/wayland-test" ] && break
        kill -0 "${children[-1]}" 2>/dev/null || fail "weston ended: $(cat "$work/weston.log")"
        sleep 0.1
    done
    [ -S "$work/runtime/wayland-test" ] || fail "weston did not come up within 20 seconds"
    start env -u QT_QPA_PLATFORM XDG_RUNTIME_DIR="$work/runtime" WAYLAND_DISPLAY=wayland-test
    status=$?
    echo "Wayland and X11 both there: status $status"
    show
    [ "$status" = 0 ] && grep -q '^started on wayland$' "$work/out" || fail "the window must open on Wayland"
    # A Wayland socket nobody listens on: X11.
    python3 -c 'import socket, sys; s = socket.socket(socket.AF_UNIX); s.bind(sys.argv[1])' \
        "$work/runtime/wayland-dead"
    start env -u QT_QPA_PLATFORM XDG_RUNTIME_DIR="$work/runtime" WAYLAND_DISPLAY=wayland-dead
    status=$?
    echo "a dead Wayland socket and X11: status $status"
    show
    [ "$status" = 0 ] && grep -q '^started on xcb$' "$work/out" || fail "the window must open on X11"
    ;;
*)
    fail "no such case: $case_name"
    ;;
esac
