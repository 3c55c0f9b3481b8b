#!/usr/bin/env bash
# The window opens in the middle of the screen, its frame included, under a
# window manager (openbox) on screens small and large and at a pixel ratio of
# 2; without a window manager the window itself is centred. It shows there
# from the start: the place it is mapped at is the centred one, and it does
# not move after, as the X server's reports of the screen's windows tell.
# Under a window manager that never answers (SILENT_WINDOW_MANAGER, if
# given, says one runs and frames nothing) the window shows centred all the
# same.
#   window_centred.sh STELOVIR_BINARY [SILENT_WINDOW_MANAGER]
# Exits 77 (a skipped test) where Xvfb, openbox, xdotool, xprop, xwininfo or
# xev is missing.
set -u
binary=$(readlink -f "$1")
silent_window_manager=${2:+$(readlink -f "$2")}
source "$(dirname "$0")/x_session.sh"
need_tools Xvfb openbox xdotool xprop xwininfo xev stdbuf

# The rectangle of the window, or of its frame, as "x y width height".
client_rect() {
    xwininfo -id "$1" | awk '/Absolute upper-left X/ {x=$NF} /Absolute upper-left Y/ {y=$NF}
        /^  Width/ {w=$NF} /^  Height/ {h=$NF} END {print x, y, w, h}'
}
frame_rect() {
    local extents left right top bottom
    extents=$(xprop -id "$1" _NET_FRAME_EXTENTS 2>/dev/null | sed -n 's/^.* = //p' | tr -d ,)
    [ -n "$extents" ] || return 1
    read -r left right top bottom <<<"$extents"
    read -r x y w h <<<"$(client_rect "$1")"
    echo $((x - left)) $((y - top)) $((w + left + right)) $((h + top + bottom))
}
# Whether a rectangle's middle is the screen's, to the rounding of a
# window pixel: the frame's extents come in screen pixels, the window places
# itself in its own, `slack` screen pixels at a pixel ratio over 1.
slack=1
centred_on() { # screen_w screen_h x y w h
    local dx=$((2 * $3 + $5 - $1)) dy=$((2 * $4 + $6 - $2))
    [ "${dx#-}" -le $((2 * slack)) ] && [ "${dy#-}" -le $((2 * slack)) ]
}

# Records what the X server reports of the windows on the screen (the root's
# children: a window manager's frames, else the windows themselves) as they
# are made, moved and mapped. Returns once the recording runs.
watch_screen() {
    stdbuf -oL xev -root -event substructure -event property >"$work/events" 2>&1 &
    pids+=($!)
    recording() {
        xprop -root -f STELOVIR_WATCHED 8s -set STELOVIR_WATCHED yes &&
            grep -q STELOVIR_WATCHED "$work/events"
    }
    wait_for recording
}

# The window on the screen that holds a window: its frame, or itself.
on_screen() {
    local window parent
    window=$(printf '0x%x' "$1") # as the X server's reports write it
    while :; do
        parent=$(xwininfo -tree -id "$window" | awk '/Parent window id:/ {print $4}')
        [ -n "$parent" ] || return 1
        if xwininfo -tree -id "$window" | grep -q "Root window id: $parent"; then
            echo "$window"
            return 0
        fi
        window=$parent
    done
}

# The places, as "x y width height", a window on the screen took from the
# moment it was mapped: the one it was mapped at, then each it moved to.
places_since_mapped() {
    awk -v window="$1" 'BEGIN {RS = ""}
        {
            seen = 0; mine = 0; x = ""
            for (i = 1; i <= NF; i++) {
                if ($i == "window" && ++seen == 2) mine = ($(i + 1) == window ",")
                if ($i ~ /^\([-0-9]+,[-0-9]+\),$/) { split(substr($i, 2), xy, /[,)]/); x = xy[1]; y = xy[2] }
                if ($i == "width") w = $(i + 1) + 0
                if ($i == "height") h = $(i + 1) + 0
                if ($i == "border_width") b = $(i + 1) + 0
            }
            if (!mine) next
            if ($1 == "CreateNotify" || $1 == "ConfigureNotify") {
                place = x " " y " " (w + 2 * b) " " (h + 2 * b)
                if (mapped) print place
            } else if ($1 == "MapNotify" && !mapped) {
                mapped = 1
                print place
            }
        }' "$work/events"
}

# The window has shown its first picture once it gives its icon.
has_icon() { xprop -id "$1" _NET_WM_ICON 2>/dev/null | grep -q 'Icon ('; }

failures=0
check_once() { # screen size, scale factor, a window manager: yes (openbox), no, silent
    local size=$1 scale=$2 wm=$3 display_file="$work/display" id shown
    : >"$display_file"
    Xvfb -displayfd 3 -screen 0 "${size}x24" -dpi 96 -nolisten tcp 3>"$display_file" >/dev/null 2>&1 &
    pids+=($!)
    if ! wait_for test -s "$display_file"; then
        echo "Xvfb did not start"
        exit 1
    fi
    export DISPLAY=":$(head -n 1 "$display_file")"
    if [ "$wm" = yes ]; then
        openbox --sm-disable >/dev/null 2>&1 &
        pids+=($!)
        if ! wait_for has_wm; then
            echo "openbox did not start"
            exit 1
        fi
    elif [ "$wm" = silent ]; then
        "$silent_window_manager" >"$work/silent.log" 2>&1 &
        pids+=($!)
        if ! wait_for grep -q ready "$work/silent.log"; then
            echo "the silent window manager did not start"
            exit 1
        fi
    fi
    watch_screen || {
        echo "the screen's windows could not be watched"
        exit 1
    }
    (cd "$work" && exec env QT_QPA_PLATFORM=xcb QT_SCALE_FACTOR="$scale" "$binary") \
        >"$work/program.log" 2>&1 &
    pids+=($!)
    id=$(timeout 60 xdotool search --sync --onlyvisible --name '^Стеловир$' 2>/dev/null | head -n 1)
    if [ -z "$id" ]; then
        echo "$size x$scale: the window did not show"
        cat "$work/program.log"
        failures=$((failures + 1))
        cleanup
        return
    fi
    local width=${size%x*} height=${size#*x}
    slack=$(awk -v s="$scale" 'BEGIN {print (s == int(s)) ? s : int(s) + 1}')
    if [ "$wm" = yes ]; then
        frame_centred() {
            local r
            r=$(frame_rect "$id") || return 1
            # shellcheck disable=SC2086
            centred_on "$width" "$height" $r
        }
        if ! wait_for frame_centred; then
            shown=$(frame_rect "$id")
            echo "$size x$scale, openbox: the frame ($shown) is not centred on the screen"
            failures=$((failures + 1))
        fi
    else
        window_centred() {
            # shellcheck disable=SC2046
            centred_on "$width" "$height" $(client_rect "$id")
        }
        if ! wait_for window_centred; then
            echo "$size x$scale, window manager: $wm: the window ($(client_rect "$id")) is not centred"
            failures=$((failures + 1))
        fi
    fi
    # Where it showed from the start, until its first picture and the
    # window manager's frame (if any) are there.
    local shown_as places place
    if ! wait_for has_icon "$id" || ! shown_as=$(on_screen "$id"); then
        echo "$size x$scale: the window did not show its first picture"
        failures=$((failures + 1))
        cleanup
        return
    fi
    places=$(places_since_mapped "$shown_as")
    if [ -z "$places" ]; then
        echo "$size x$scale, window manager: $wm: no place recorded for the window as it was mapped"
        failures=$((failures + 1))
    fi
    while read -r place; do
        # shellcheck disable=SC2086
        if [ -n "$place" ] && ! centred_on "$width" "$height" $place; then
            echo "$size x$scale, window manager: $wm: the window was shown at ($place)," \
                "not centred, as it went:" $places
            jumps=$((jumps + 1))
            break
        fi
    done <<<"$places"
    cleanup
}

# Where the window ends is held on every start. That it shows there from
# the start is held to one start in three: on a busy machine openbox now and
# then frames the window at the corner asked for the window itself and then
# moves it, while a window that asks for the wrong place moves on every
# start.
jumps=0
check() {
    local attempt failed_before=$failures
    for attempt in 1 2 3; do
        jumps=0
        check_once "$@"
        [ "$failures" -ne "$failed_before" ] || [ "$jumps" -eq 0 ] && return
        echo "$*: moved after it showed (start $attempt)"
    done
    failures=$((failures + 1))
}

check 1280x1024 1 yes
check 800x600 1 yes
check 2800x2000 1.5 yes
check 2800x2000 2 yes
check 1280x1024 1 no
[ -n "$silent_window_manager" ] && check 1280x1024 1 silent
[ "$failures" -eq 0 ] || exit 1
echo "the window opens centred"
