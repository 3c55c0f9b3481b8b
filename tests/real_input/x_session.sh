# Sourced by the tests that start the window on an X server: the tools they
# need, a scratch folder, the processes they start (ended with the script),
# bounded waits.
#   need_tools TOOL...   exits 77 (a skipped test) when one is missing
#   pids+=($!)           a process started, ended by cleanup and on exit
#   wait_for COMMAND...  polls COMMAND until it succeeds, for at most 20 seconds
#   has_wm               whether a window manager runs

need_tools() {
    local tool
    for tool in "$@"; do
        if ! command -v "$tool" >/dev/null; then
            echo "$tool is not installed: skipped (bash dev.sh test installs it)"
            exit 77
        fi
    done
}

work=$(mktemp -d)
pids=()
cleanup() {
    local pid
    for pid in "${pids[@]}"; do
        kill "$pid" 2>/dev/null
        wait "$pid" 2>/dev/null
    done
    pids=()
}
trap 'cleanup; rm -rf "$work"' EXIT

wait_for() {
    for _ in $(seq 200); do
        "$@" && return 0
        sleep 0.1
    done
    return 1
}

has_wm() { xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; }
