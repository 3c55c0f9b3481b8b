#!/bin/sh
# Starts the program on the X display it is given (see
# scripts/with_x_server.sh), reads its window's class (WM_CLASS) and compares
# it with the launcher's StartupWMClass. The program runs on the X server
# whatever platform the caller's environment names.
# Usage: check_window_class.sh PROGRAM DESKTOP_FILE
set -eu
program=$(realpath "$1")
desktop=$2
expected=$(sed -n 's/^StartupWMClass=//p' "$desktop")
[ -n "$expected" ] || { echo "no StartupWMClass in $desktop" >&2; exit 1; }
[ -n "${DISPLAY:-}" ] || { echo "no X display given" >&2; exit 1; }

work=$(mktemp -d)
(cd "$work" && QT_QPA_PLATFORM=xcb exec "$program") >"$work/log" 2>&1 &
pid=$!
trap 'kill $pid 2>/dev/null || true; wait $pid 2>/dev/null || true; rm -rf "$work"' EXIT

fail() {
    echo "$1; the program's log:" >&2
    cat "$work/log" >&2
    exit 1
}
window=$(timeout 20 xdotool search --sync --onlyvisible --pid "$pid" --name 'Стеловир' | head -n 1) ||
    true
[ -n "$window" ] || fail "the window did not show within 20 seconds"
class=$(timeout 10 xprop -id "$window" WM_CLASS) || fail "xprop did not answer"
echo "$class"
# WM_CLASS(STRING) = "instance", "class": the class is the second word.
actual=$(printf '%s\n' "$class" | sed -n 's/^WM_CLASS(STRING) = "[^"]*", "\([^"]*\)"$/\1/p')
if [ "$actual" != "$expected" ]; then
    echo "window class '$actual', the launcher expects '$expected'" >&2
    exit 1
fi
