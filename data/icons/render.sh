#!/usr/bin/env bash
# Renders the icons from calcsolver.svg (needs ImageMagick): the hicolor sizes, the window's
# own 40 by 42 icon with a 256-colour palette, and the Windows program's .ico. The icons are
# kept in the repository, so a build does not need ImageMagick.
set -euo pipefail
cd "$(dirname "$0")"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
convert -background none -density 288 calcsolver.svg -resize 1024x1024 "$work/big.png"
for size in 16 22 24 32 48 64 128 256; do
    mkdir -p "hicolor/${size}x${size}"
    convert "$work/big.png" -filter Lanczos -resize "${size}x${size}" -strip \
        "PNG32:hicolor/${size}x${size}/calcsolver.png"
done
# The body is taller than wide: 42 rows high, the side margins trimmed to 40 columns.
convert "$work/big.png" -filter Lanczos -resize 42x42 -gravity center -crop 40x42+0+0 +repage \
    -colors 256 -strip PNG8:calcsolver-40x42.png
# Windows picks the size it needs from one .ico; the largest is stored as PNG.
convert hicolor/{16x16,24x24,32x32,48x48,64x64,256x256}/calcsolver.png calcsolver.ico
