# Sourced by the scripts that run FlightGear, whose servers would listen on
# every interface: in_own_network SCRIPT [ARGUMENT...] runs the script again
# in a network namespace of its own (inside a user namespace when not root),
# unless it runs in one already, and brings its loopback up.
# shellcheck shell=bash
in_own_network() {
    if [ -z "${STELOVIR_IN_NETNS:-}" ]; then
        local user=()
        [ "$(id -u)" -ne 0 ] && user=(--map-root-user)
        exec unshare --net "${user[@]}" env STELOVIR_IN_NETNS=1 bash "$@"
    fi
    ip link set lo up
}
