#!/usr/bin/env bash
# Sets up a Debian 12 machine, builds and runs: bash dev.sh run|test|bench|package
set -euo pipefail
cd "$(dirname "$0")"

# qt6-tools-dev and qt6-l10n-tools: the English translation's build (lupdate, lrelease).
packages=(cmake ninja-build g++ qt6-base-dev qt6-svg-dev qt6-tools-dev qt6-l10n-tools libgl-dev
          libbenchmark-dev fonts-dejavu-core fonts-liberation2 qt6-translations-l10n
          desktop-file-utils appstream libxcb1-dev qt6-wayland)
# Building the .deb: dpkg-shlibdeps works out its dependencies, file finds the binaries.
package_tools=(dpkg-dev file)
# Checks the tests run when these are present: lintian on the package, the
# window on a real X server, under a window manager.
check_tools=(lintian xvfb xauth xdotool x11-utils poppler-utils devscripts openbox imagemagick)
build_dir=${BUILD_DIR:-build}

source scripts/install_missing.sh
source scripts/test_jobs.sh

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
    install_missing "${package_tools[@]}" "${check_tools[@]}"
    build
    ctest --test-dir "$build_dir" --output-on-failure --parallel "$test_jobs"
    ;;
bench)
    build
    status=0
    "$build_dir/bench/stelovir_bench" "${@:2}" || status=$?
    # Whole commands as processes: render against the floor, table of 100 000 rows.
    "$build_dir/bench/stelovir_bench_cli" || status=$?
    exit "$status"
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
