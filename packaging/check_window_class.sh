#!/bin/sh
# Starts the program on the X display it is given, reads its window's class
# (WM_CLASS) and compares it with the launcher's StartupWMClass.
# Usage: check_window_class.sh PROGRAM DESKTOP_FILE
set -eu
program=$1
desktop=$2
expected=$(sed -n 's/^StartupWMClass=//p' "$desktop")
[ -n "$expected" ] || { echo "no StartupWMClass in $desktop" >&2; exit 1; }

work=$(mktemp -d)
(cd "$work" && exec "$program") >"$work/log" 2>&1 &
pid=$!
trap 'kill $pid 2>/dev/null || true; rm -rf "$work"' EXIT

window=$(xdotool search --sync --onlyvisible --pid "$pid" --name 'Стеловир' | head -n 1)
class=$(xprop -id "$window" WM_CLASS)
echo "$class"
# WM_CLASS(STRING) = "instance", "class": the class is the second word.
actual=$(printf '%s\n' "$class" | sed -n 's/^WM_CLASS(STRING) = "[^"]*", "\([^"]*\)"$/\1/p')
if [ "$actual" != "$expected" ]; then
    echo "window class '$actual', the launcher expects '$expected'" >&2
    exit 1
fi
