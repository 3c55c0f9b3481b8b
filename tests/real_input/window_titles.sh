#!/usr/bin/env bash
# On an X server (see on_x_server.sh), whatever platform the caller names: the titles a window manager shows
# (_NET_WM_NAME) are exactly the window's and the message boxes' own, in
# Russian, or in English with the argument en (the window under --lang en);
# the window and its boxes offer the icon at every size (_NET_WM_ICON).
#   window_titles.sh STELOVIR_BINARY [en]
set -u
binary=$(realpath "$1")
language=${2:-ru}
if [ "$language" = en ]; then
    options=(--lang en)
    titles=("Stelovir" "About" "Input error" "Save error")
else
    options=()
    titles=("Стеловир" "О программе" "Ошибка ввода данных" "Ошибка сохранения")
fi
if ! command -v xprop >/dev/null; then
    echo "xprop is not installed: skipped (bash dev.sh test installs it)"
    exit 77
fi

work=$(mktemp -d)
cd "$work" || exit 1
mkdir Bomb_sight.bmp # a directory in the way makes the save fail
QT_QPA_PLATFORM=xcb "$binary" "${options[@]}" >program.log 2>&1 &
program=$!

failures=0
# Every failure ends with what the program wrote.
trap 'status=$?; [ "$status" = 0 ] || { echo "the program'"'"'s log:"; cat program.log; }; kill "$program" 2>/dev/null; wait "$program" 2>/dev/null; rm -rf "$work"' EXIT
find_window() { # prints the id of the window whose title is exactly $1
    timeout 20 xdotool search --sync --onlyvisible --name "^$1\$" 2>/dev/null | head -n 1
}
expect_title() { # window id, title
    local shown
    shown=$(timeout 10 xprop -id "$1" _NET_WM_NAME)
    if [ "$shown" != "_NET_WM_NAME(UTF8_STRING) = \"$2\"" ]; then
        echo "expected the title \"$2\", the window shows: $shown"
        failures=$((failures + 1))
    fi
}
# The icon is given once the window has painted: wait for it a moment.
icon_sizes="16x16 24x24 32x32 48x48 64x64 128x128 256x256"
expect_icon() { # window id
    local offered
    for _ in $(seq 50); do
        offered=$(timeout 10 xprop -len 1000000 -id "$1" _NET_WM_ICON 2>/dev/null | sed -n 's/^.*Icon (\([0-9]*\) x \([0-9]*\)):.*$/\1x\2/p' |
            sort -n | tr '\n' ' ' | sed 's/ $//')
        [ "$offered" = "$icon_sizes" ] && return
        sleep 0.1
    done
    echo "expected the icon at $icon_sizes, the window offers: ${offered:-none}"
    failures=$((failures + 1))
}
# Clicks at a point of the window's client area, in pixels.
click_at() {
    # Returns once the pointer is there.
    timeout 10 xdotool mousemove --sync $((origin_x + $1)) $((origin_y + $2))
    timeout 10 xdotool click 1
}
# Opens a box by the given action, checks its title and closes it.
box_titled() { # title, action...
    local title=$1 box
    shift
    "$@"
    # The toolkit's own title, whatever it appends, still starts with it.
    box=$(timeout 20 xdotool search --sync --onlyvisible --name "^$title" 2>/dev/null | head -n 1)
    if [ -z "$box" ]; then
        echo "no box titled \"$title\" opened"
        failures=$((failures + 1))
        return
    fi
    expect_title "$box" "$title"
    expect_icon "$box"
    timeout 10 xdotool key Return
    for _ in $(seq 50); do
        timeout 10 xdotool search --onlyvisible --name "^$title" >/dev/null 2>&1 || return
        sleep 0.1
    done
    echo "the box \"$title\" did not close"
    failures=$((failures + 1))
}

window=$(find_window "${titles[0]}")
if [ -z "$window" ]; then
    echo "the window did not open"
    exit 1
fi
expect_title "$window" "${titles[0]}"
expect_icon "$window"
eval "$(timeout 10 xdotool getwindowgeometry --shell "$window")"
origin_x=$X
origin_y=$Y

# The About button, the height box ("4005" typed) and the save button.
box_titled "${titles[1]}" click_at 640 140
type_a_height() {
    click_at 563 195
    timeout 10 xdotool key End type 5
}
box_titled "${titles[2]}" type_a_height
box_titled "${titles[3]}" click_at 330 330

exit $((failures > 0))
