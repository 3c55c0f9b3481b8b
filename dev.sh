#!/usr/bin/env bash
# Sets up a Debian 12 machine, builds and runs: bash dev.sh run|test|bench|package
set -euo pipefail
cd "$(dirname "$0")"

packages=(cmake ninja-build g++ qt6-base-dev libgl-dev libbenchmark-dev fonts-dejavu-core fonts-liberation2
          desktop-file-utils appstream)
# Building the .deb: dpkg-shlibdeps works out its dependencies, file finds the binaries.
package_tools=(dpkg-dev file)
# The tests that meet real input run again on a private X server, with real
# pointer and keyboard input from xdotool; xprop reads the titles shown.
test_tools=(xvfb xdotool x11-utils)
build_dir=${BUILD_DIR:-build}

install_missing() {
    local missing=() p
    for p in "$@"; do
        dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'ok installed' || missing+=("$p")
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    local sudo=()
    [ "$(id -u)" -ne 0 ] && sudo=(sudo)
    echo "Installing: ${missing[*]}"
    "${sudo[@]}" apt-get update -qq
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

build() {
    install_missing "${packages[@]}"
    cmake -S . -B "$build_dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@"
    cmake --build "$build_dir" --parallel
}

case "${1:-}" in
run)
    build
    exec "$build_dir/stelovir"
    ;;
test)
    install_missing "${test_tools[@]}"
    build
    ctest --test-dir "$build_dir" --output-on-failure --parallel "$(nproc)"
    ;;
bench)
    build
    "$build_dir/bench/stelovir_bench" "${@:2}"
    ;;
package)
    install_missing "${package_tools[@]}"
    build
    (cd "$build_dir" && cpack -G DEB)
    ;;
*)
    echo "usage: bash dev.sh run|test|bench|package" >&2
    exit 2
    ;;
esac
