#!/usr/bin/env bash
# Sets up a Debian 12 machine, builds and runs: bash dev.sh run|test|live-test|bench|package|web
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
check_tools=(lintian xvfb xauth xdotool x11-utils poppler-utils devscripts openbox imagemagick wmctrl)
# The window on a Wayland compositor; a Russian locale built for a number
# test; the writer's tests: ACLs, a FUSE file system (python3-fusepy), and
# the skip report that reads CTest's results (python3).
check_tools+=(weston locales acl python3 python3-fusepy e2fsprogs)
# The web page: the core built to WebAssembly, tested in headless Chromium
# driven from node (npm is its own package where nodejs does not bring it);
# fonttools and python3-brotli cut the caption's font for it.
web_packages=(emscripten chromium nodejs fonttools python3-brotli fonts-dejavu-core)
build_dir=${BUILD_DIR:-build}
web_build_dir=${WEB_BUILD_DIR:-build-web}
# The live sight against a real simulator: FlightGear (1.8 GB) on a virtual
# display with a private session bus, in a network namespace of its own; the
# window beside it, set with xdotool and watched with ImageMagick's import.
live_packages=(flightgear xvfb dbus curl python3 iproute2 util-linux xdotool imagemagick)

source scripts/install_missing.sh
source scripts/test_jobs.sh

build() {
    install_missing "${packages[@]}"
    cmake -S . -B "$build_dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@"
    cmake --build "$build_dir" --parallel
}

# emscripten's optimiser finds Debian's acorn module only there.
export NODE_PATH=${NODE_PATH:-/usr/share/nodejs}

build_web() {
    install_missing "${web_packages[@]}"
    command -v npm >/dev/null || install_missing npm
    emcmake cmake -S web -B "$web_build_dir" -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
    cmake --build "$web_build_dir" --parallel
}

# The browser driver from the lock file; never a browser of its own: the
# tests run the system's Chromium.
web_modules() {
    (cd web && PUPPETEER_SKIP_DOWNLOAD=1 npm ci --no-audit --no-fund --loglevel=error)
}

case "${1:-}" in
run)
    build
    exec "$build_dir/stelovir"
    ;;
test)
    install_missing "${package_tools[@]}" "${check_tools[@]}"
    build
    ctest --test-dir "$build_dir" --output-on-failure --parallel "$test_jobs" \
        --output-junit "$PWD/$build_dir/test-results.xml" --test-output-size-passed 4000000
    # Every skip is listed; with STELOVIR_NO_SKIPS (CI) one not allowed fails.
    /usr/bin/python3 scripts/skipped_tests.py "$build_dir/test-results.xml" --run plain \
        --allowed .ci/allowed_skips ${STELOVIR_NO_SKIPS:+--fail}
    build_web
    web_modules
    # The page against the command line's pictures, its inputs, its address,
    # offline, on a phone's screen.
    # Every wait in them is bounded; the whole run is too.
    STELOVIR_SITE="$PWD/$web_build_dir/site" STELOVIR_PROGRAM="$PWD/$build_dir/stelovir" \
        timeout 900 node --test web/tests/*.test.mjs
    ;;
bench)
    build
    status=0
    "$build_dir/bench/stelovir_bench" "${@:2}" || status=$?
    # Whole commands as processes: render against the floor, table of 100 000 rows.
    "$build_dir/bench/stelovir_bench_cli" || status=$?
    # The live command at 60 Hz: send to line out, and bursts without backlog.
    "$build_dir/bench/stelovir_bench_live" || status=$?
    # The page in headless Chromium: first picture, one input step, size.
    build_web
    web_modules
    STELOVIR_SITE="$PWD/$web_build_dir/site" timeout 600 node web/bench/page_bench.mjs || status=$?
    exit "$status"
    ;;
live-test)
    install_missing "${live_packages[@]}"
    build
    timeout 600 bash tests/live/end_to_end.sh "$build_dir/stelovir" "${2:-}"
    ;;
web)
    build_web
    exec node web/tools/static_server.mjs "$web_build_dir/site" "${2:-8080}"
    ;;
package)
    install_missing "${package_tools[@]}"
    build
    (cd "$build_dir" && cpack -G DEB)
    ;;
*)
    echo "usage: bash dev.sh run|test|live-test|bench|package|web [PORT]" >&2
    exit 2
    ;;
esac
