#!/usr/bin/env bash
# Runs a command on a private X server of its own (Xvfb):
#   with_x_server.sh COMMAND [ARGUMENT...]
# Xvfb picks a free display itself and writes its number once it takes
# clients (-displayfd), so that servers started side by side never race for a
# display; it stays as it is between its clients (-noreset). The command sees
# DISPLAY and QT_QPA_PLATFORM=xcb, whatever the caller's environment holds.
# The server ends with this script, also when the script is killed, and
# removes its lock as it ends.
# Exits 77 (a skipped test) where Xvfb is missing, 1 when it does not come up
# within 20 seconds, else with the command's status.
set -u
if ! command -v Xvfb >/dev/null; then
    echo "Xvfb is not installed: skipped (bash dev.sh test installs it)"
    exit 77
fi

work=$(mktemp -d)
mkfifo "$work/display"
# Opened for reading and writing: the open does not wait for the server.
exec 3<>"$work/display"
setpriv --pdeathsig TERM -- Xvfb -displayfd 4 -screen 0 1280x1024x24 -dpi 96 -nolisten tcp -noreset \
    4>&3 3>&- </dev/null >"$work/xvfb.log" 2>&1 &
xvfb=$!
trap 'kill "$xvfb" 2>/dev/null; wait "$xvfb" 2>/dev/null; rm -rf "$work"' EXIT
trap 'exit 143' TERM INT HUP

display=
read -r -t 20 -u 3 display
exec 3<&-
if [ -z "$display" ]; then
    echo "Xvfb did not come up within 20 seconds:"
    cat "$work/xvfb.log"
    exit 1
fi

DISPLAY=":$display" QT_QPA_PLATFORM=xcb "$@"
