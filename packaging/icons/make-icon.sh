#!/bin/sh
# Renders the 48 x 48 PNG icon from its SVG source. Run from anywhere after
# editing the SVG, then commit both files:
#
#     packaging/icons/make-icon.sh
#
# Needs rsvg-convert (librsvg2-bin).
set -eu
here=$(cd "$(dirname "$0")" && pwd)
rsvg-convert -w 48 -h 48 "$here/com.orvistane.quorvels.svg" -o "$here/com.orvistane.quorvels.png"
