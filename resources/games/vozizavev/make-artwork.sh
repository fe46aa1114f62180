#!/bin/sh
# Renders VoziZavev's button and clock-box pictures from their SVG sources to
# 48 px PNGs: new.png, print.png, quit.png, clock.png. Uses rsvg-convert when
# it is installed (Debian package librsvg2-bin), otherwise ImageMagick.
set -eu
here=$(cd "$(dirname "$0")" && pwd)
for name in new print quit clock; do
    if command -v rsvg-convert >/dev/null 2>&1; then
        rsvg-convert -w 48 -h 48 -o "$here/$name.png" "$here/$name.svg"
    else
        convert -background none -density 384 "$here/$name.svg" -resize '48x48!' \
            -define png:exclude-chunks=date,time "$here/$name.png"
    fi
done
