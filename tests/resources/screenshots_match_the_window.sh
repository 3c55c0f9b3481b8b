#!/usr/bin/env bash
# The screenshots in docs/ are the window as it opens, pixel for pixel, in
# the light and the dark colours: taken anew with scripts/screenshot.sh and
# compared with the committed files.
#   screenshots_match_the_window.sh SOURCE_DIR STELOVIR_BINARY
# Exits 77 (a skipped test) where the screenshot's tools are missing.
set -u
source_dir=$1
binary=$2
if ! command -v compare >/dev/null; then
    echo "compare (imagemagick) is not installed: skipped"
    exit 77
fi
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
for shot in light:screenshot.png dark:screenshot-dark.png; do
    colours=${shot%%:*}
    file=${shot#*:}
    "$source_dir/scripts/screenshot.sh" "$binary" "$work/$file" "$colours" >/dev/null
    status=$?
    [ "$status" -eq 77 ] && exit 77
    if [ "$status" -ne 0 ]; then
        echo "the $colours screenshot could not be taken"
        failures=$((failures + 1))
        continue
    fi
    differing=$(compare -metric AE "$source_dir/docs/$file" "$work/$file" null: 2>&1)
    if [ "$differing" != 0 ]; then
        echo "docs/$file differs from the window in $differing pixels:" \
            "scripts/screenshot.sh build/stelovir docs/$file $colours, and commit it"
        failures=$((failures + 1))
    fi
done
[ "$failures" -eq 0 ]
