#!/usr/bin/env bash
# Renders the PNG icons from the SVG. Run after changing the SVG and commit
# the PNGs with it; the build only installs them. Needs rsvg-convert
# (Debian: librsvg2-bin).
set -euo pipefail
cd "$(dirname "$0")"

svg=org.stelovir.Stelovir.svg
# The 32 x 32 icon is the window's own, drawn pixel by pixel with the other pictures.
for size in 48 64 128 256; do
    rsvg-convert --width "$size" --height "$size" --format png "$svg" \
        --output "org.stelovir.Stelovir-$size.png"
done
