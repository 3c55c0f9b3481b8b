#!/usr/bin/env bash
# The window is the size of its fixed layout and stays so: without a window
# manager a program that shrinks it sees it put back; under a window manager
# (openbox) it can be neither resized nor maximised.
#   scripts/with_x_server.sh window_fixed_size.sh STELOVIR_BINARY
# Exits 77 (a skipped test) where openbox, xdotool, xprop, xwininfo or wmctrl
# is missing.
set -u
binary=$(readlink -f "$1")
source "$(dirname "$0")/x_session.sh"
need_tools openbox xdotool xprop xwininfo wmctrl

size_of() { xwininfo -id "$1" | awk '/^  Width/ {w=$NF} /^  Height/ {h=$NF} END {print w "x" h}'; }
has_size() { [ "$(size_of "$1")" = "$2" ]; }
window_of() { xdotool search --onlyvisible --name '^Стеловир$' 2>/dev/null | head -n 1; }
window_shows() { [ -n "$(window_of)" ]; }

status=0
for manager in none openbox; do
    if [ "$manager" = openbox ]; then
        openbox --sm-disable >/dev/null 2>&1 &
        pids+=($!)
        wait_for has_wm || { echo "openbox did not start"; exit 1; }
    fi
    (cd "$work" && exec "$binary") >"$work/program.log" 2>&1 &
    pids+=($!)
    if ! wait_for window_shows; then
        echo "$manager: the window did not show:"
        cat "$work/program.log"
        exit 1
    fi
    window=$(window_of)
    layout=$(size_of "$window")
    if [ "$manager" = none ]; then
        xdotool windowsize "$window" 300 200
        # The X server takes the new size; the window then puts itself back.
        if ! wait_for has_size "$window" "$layout"; then
            echo "without a window manager: shrunk to $(size_of "$window"), not put back to $layout"
            status=1
        fi
    else
        wmctrl -i -r "$window" -b add,maximized_vert,maximized_horz
        xdotool windowsize "$window" 1200 900
        # Whatever the window manager does, it does within a few frames.
        sleep 0.5
        if ! has_size "$window" "$layout"; then
            echo "openbox: maximised or resized to $(size_of "$window"), not kept at $layout"
            status=1
        fi
    fi
    cleanup
done
exit "$status"
