#!/usr/bin/env bash
# Runs a command on a private X server with real device input made by xdotool:
#   on_x_server.sh COMMAND [ARGUMENT...]
# The command sees DISPLAY, QT_QPA_PLATFORM=xcb and STELOVIR_INPUT=xdotool.
# Exits 77 (a skipped test) where Xvfb or xdotool is missing.
set -u
for tool in Xvfb xdotool; do
    if ! command -v "$tool" >/dev/null; then
        echo "$tool is not installed: skipped (bash dev.sh test installs it)"
        exit 77
    fi
done

# Xvfb picks a free display itself and writes its number once it is ready.
display_file=$(mktemp)
Xvfb -displayfd 3 -screen 0 1280x1024x24 -dpi 96 -nolisten tcp 3>"$display_file" >/dev/null 2>&1 &
xvfb=$!
trap 'kill "$xvfb" 2>/dev/null; wait "$xvfb" 2>/dev/null; rm -f "$display_file"' EXIT
for _ in $(seq 100); do
    [ -s "$display_file" ] && break
    sleep 0.1
done
display=$(head -n 1 "$display_file")
if [ -z "$display" ]; then
    echo "Xvfb did not start"
    exit 1
fi

DISPLAY=":$display" QT_QPA_PLATFORM=xcb STELOVIR_INPUT=xdotool "$@"
