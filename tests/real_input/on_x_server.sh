#!/usr/bin/env bash
# Runs a command on a private X server with real device input made by xdotool:
#   on_x_server.sh COMMAND [ARGUMENT...]
# The command sees DISPLAY, QT_QPA_PLATFORM=xcb and STELOVIR_INPUT=xdotool
# (see scripts/with_x_server.sh). Exits 77 (a skipped test) where Xvfb or
# xdotool is missing.
set -u
if ! command -v xdotool >/dev/null; then
    echo "xdotool is not installed: skipped (bash dev.sh test installs it)"
    exit 77
fi
here=$(dirname "$0")
STELOVIR_INPUT=xdotool exec "$here/../../scripts/with_x_server.sh" "$@"
