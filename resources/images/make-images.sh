#!/bin/sh
# Regenerates the PNG pictures of Glossaroo Rado from their SVG sources:
#   icons/glossaroo.png              application icon, 256 px
#   icons/datafile.png, -64.png      notebook data-file icon, 256 px and 64 px
#   images/splash-logo.png           splash window logo, 160 px
#   images/picblank-default.png      PicBlank's own picture, 330 x 250 px
#   icons/<key>.png                  every toolbar and game icon, 48 px, for
#                                    builds whose Qt cannot read SVG
#   help/img/*.png                   small icons shown in the help pages
# Uses rsvg-convert when it is installed (Debian package librsvg2-bin),
# otherwise ImageMagick's convert.
set -eu

here=$(cd "$(dirname "$0")" && pwd)
res=$(dirname "$here")
icons="$res/icons"
images="$here"
helpimg="$res/help/img"

# render SOURCE.svg OUTPUT.png WIDTH HEIGHT
render() {
    if command -v rsvg-convert >/dev/null 2>&1; then
        rsvg-convert -w "$3" -h "$4" -o "$2" "$1"
    else
        convert -background none -density 384 "$1" -resize "$3x$4!" \
            -define png:exclude-chunks=date,time "$2"
    fi
}

render "$icons/glossaroo.svg" "$icons/glossaroo.png" 256 256
render "$icons/datafile.svg" "$icons/datafile.png" 256 256
render "$icons/datafile.svg" "$icons/datafile-64.png" 64 64
render "$images/splash-logo.svg" "$images/splash-logo.png" 160 160
render "$images/picblank-default.svg" "$images/picblank-default.png" 330 250

for name in hotlistIcon hotlistIconDisabled wizardIcon optionsIcon helpIcon \
            addIcon deleteIcon lockIcon unlockIcon checkIcon cancelIcon \
            VoziZavevIcon MemoryIcon PicBlankIcon FillBlankIcon speakIcon; do
    render "$icons/$name.svg" "$icons/$name.png" 48 48
done

mkdir -p "$helpimg"
for name in hotlistIcon wizardIcon optionsIcon helpIcon addIcon deleteIcon \
            lockIcon unlockIcon checkIcon cancelIcon speakIcon; do
    render "$icons/$name.svg" "$helpimg/$name.png" 24 24
done
for name in VoziZavevIcon MemoryIcon PicBlankIcon FillBlankIcon; do
    render "$icons/$name.svg" "$helpimg/$name.png" 24 24
    render "$icons/$name.svg" "$helpimg/$name-48.png" 48 48
done
render "$icons/glossaroo.svg" "$helpimg/glossaroo.png" 64 64
render "$icons/datafile.svg" "$helpimg/datafile.png" 24 24

echo "PNG pictures rebuilt."

# The splash window shows its logo from raw 128 x 128 RGBA pixels, so start-up
# never waits for a PNG decoder.
convert "$here/splash-logo.png" -resize 128x128 -depth 8 "rgba:$here/splash-logo-128.rgba"
