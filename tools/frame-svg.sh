#!/bin/sh
# Renders a picture inside a frame: a racket's face on its blade, or a flag on its rounded plate.
# usage: frame-svg.sh FRAME.svg PICTURE.svg OUTPUT.png ZOOM [VARIANT]
# The frame links to the picture as picture.png, and may choose among its own parts with @VARIANT@.
set -eu
frame=$1 picture=$2 output=$3 zoom=$4 variant=${5:-}

# The renderer follows no link out of a drawing's own folder, so the two meet in a folder of their own.
folder=$(mktemp -d)
trap 'rm -r "$folder"' EXIT
rsvg-convert --width 512 "$picture" --output "$folder/picture.png"
sed "s/@VARIANT@/$variant/g" "$frame" >"$folder/frame.svg"
rsvg-convert --zoom "$zoom" "$folder/frame.svg" --output "$output"
