#!/usr/bin/env bash
# Copies the native build's generated pictures and sounds for the browser
# build's data file, with every PNG reduced to a palette by pngquant (quality
# 75-95, the picture grid 40-60: the pictures are flat drawings, and this
# halves the download). A picture pngquant cannot reduce within that quality
# stays as it was. Every WAV becomes Ogg Vorbis (oggenc quality 3: about a
# tenth of the bytes), which the game finds under the same name (sounds are
# looked up as .wav, then .ogg).
#   web-pictures.sh GENERATED_DIR OUT_DIR [JOBS]
set -euo pipefail
src=$1
out=$2
jobs=${3:-4}
rm -rf "$out"
mkdir -p "$out"
# launchers/ is the desktop's and the index page's (docs/builds.md), never read by the game.
(cd "$src" && tar cf - --exclude='.*.stamp' --exclude='./launchers' .) | (cd "$out" && tar xf -)
find "$out" -name '*.png' -not -path "$out/pictures/grid/*" -print0 |
  xargs -0 -r -P "$jobs" -n 16 sh -c 'pngquant --force --ext .png --quality=75-95 --speed 3 --skip-if-larger -- "$@" || true' _
# The matching games' grid (156 pictures, most of a race page's download) takes a
# coarser palette: flat shapes with a few colours each look the same at quality 40-60.
if [ -d "$out/pictures/grid" ]; then
  find "$out/pictures/grid" -name '*.png' -print0 |
    xargs -0 -r -P "$jobs" -n 16 sh -c 'pngquant --force --ext .png --quality=40-60 --speed 1 --skip-if-larger -- "$@" || true' _
fi
find "$out" -name '*.wav' -print0 |
  xargs -0 -r -P "$jobs" -n 1 sh -c 'oggenc --quiet --quality=3 -o "${1%.wav}.ogg" "$1" && rm "$1"' _
echo "web-pictures: $(du -sb "$src" | cut -f1) -> $(du -sb "$out" | cut -f1) bytes"
