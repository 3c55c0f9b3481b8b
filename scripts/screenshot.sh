#!/usr/bin/env bash
# Takes a picture of the window as it opens, on a private X server with no
# desktop around it, so the pictures in docs/ show what a user sees:
#   scripts/screenshot.sh STELOVIR_BINARY OUT.png [light|dark] [PIXEL_RATIO]
# light: the toolkit's own colours; dark: the dark colours a KDE desktop
# hands every Qt program (a scratch kdeglobals), no option of the program's.
# Needs Xvfb, xdotool, xprop (x11-utils) and import (imagemagick); exits 77
# where one is missing.
set -u
binary=$(readlink -f "${1:?usage: screenshot.sh STELOVIR_BINARY OUT.png [light|dark] [RATIO]}")
out=${2:?usage: screenshot.sh STELOVIR_BINARY OUT.png [light|dark] [RATIO]}
colours=${3:-light}
ratio=${4:-1}
for tool in Xvfb xdotool xprop import; do
    if ! command -v "$tool" >/dev/null; then
        echo "$tool is not installed (bash dev.sh test installs it)" >&2
        exit 77
    fi
done
case "$colours" in
light | dark) ;;
*)
    echo "colours: light or dark, not $colours" >&2
    exit 2
    ;;
esac

work=$(mktemp -d)
xvfb=
program=
finish() {
    [ -n "$program" ] && kill "$program" 2>/dev/null && wait "$program" 2>/dev/null
    [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null && wait "$xvfb" 2>/dev/null
    rm -rf "$work"
}
trap finish EXIT

# Polls a command until it succeeds, for at most 30 seconds.
wait_for() {
    for _ in $(seq 300); do
        "$@" && return 0
        sleep 0.1
    done
    return 1
}

# Xvfb picks a free display itself and writes its number once it is ready.
Xvfb -displayfd 3 -screen 0 2800x2000x24 -dpi 96 -nolisten tcp 3>"$work/display" >/dev/null 2>&1 &
xvfb=$!
if ! wait_for test -s "$work/display"; then
    echo "Xvfb did not start" >&2
    exit 1
fi
export DISPLAY=":$(head -n 1 "$work/display")"
# The pointer out of the way: no control shows it hovering, no tooltip opens.
xdotool mousemove 0 0

environment=(QT_QPA_PLATFORM=xcb QT_SCALE_FACTOR="$ratio" HOME="$work" XDG_CONFIG_HOME="$work/config"
             XDG_CURRENT_DESKTOP= LANG=C.UTF-8)
mkdir -p "$work/config"
if [ "$colours" = dark ]; then
    # The dark colours of a KDE desktop, which Qt reads for every program.
    cat >"$work/config/kdeglobals" <<'COLOURS'
[Colors:Window]
BackgroundNormal=49,54,59
ForegroundNormal=239,240,241
ForegroundInactive=161,169,177
[Colors:View]
BackgroundNormal=35,38,41
ForegroundNormal=239,240,241
ForegroundInactive=161,169,177
[Colors:Button]
BackgroundNormal=49,54,59
ForegroundNormal=239,240,241
ForegroundInactive=161,169,177
[Colors:Selection]
BackgroundNormal=61,174,233
ForegroundNormal=252,252,252
[Colors:Tooltip]
BackgroundNormal=49,54,59
ForegroundNormal=239,240,241
COLOURS
    environment+=(XDG_CURRENT_DESKTOP=KDE KDE_SESSION_VERSION=5 KDE_FULL_SESSION=true)
fi
(cd "$work" && exec env "${environment[@]}" "$binary") >"$work/program.log" 2>&1 &
program=$!

window=$(timeout 60 xdotool search --sync --onlyvisible --name '^Стеловир$' 2>/dev/null | head -n 1)
if [ -z "$window" ]; then
    echo "the window did not show; the program said:" >&2
    cat "$work/program.log" >&2
    exit 1
fi
# The window gives its icon once it has shown its first picture.
has_icon() { xprop -id "$window" _NET_WM_ICON 2>/dev/null | grep -q 'Icon ('; }
if ! wait_for has_icon; then
    echo "the window did not show its first picture" >&2
    exit 1
fi
if ! import -window "$window" "$work/shot.png"; then
    echo "the window could not be captured" >&2
    exit 1
fi
# No time or name of the machine in the file: the same window, the same bytes.
convert "$work/shot.png" -strip -define png:exclude-chunks=date,time "$out"
echo "$out"
