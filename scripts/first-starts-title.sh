#!/usr/bin/env bash
# The first menu's title as a new family meets it, over many first starts: each
# start has a fresh data folder, begins at the loader in a real window, and is
# photographed on its first menu frames; the title region ("Face-Off", "MATH"
# and the four signs) must match the menu started directly. It prints one line
# a start and a count, and exits non-zero when any start differs.
#
#   scripts/first-starts-title.sh [BUILD_DIR] [STARTS] [OUT_DIR]
#   FRAMES="150 180 240" scripts/first-starts-title.sh build 20 /tmp/first-starts
#
# FRAMES are the frame counts at which a start is photographed: a first start
# hands over from the loader after about 70 frames, so these fall on the
# menu's first frames and seconds. Each must show the menu (its Play button
# where the direct start has it) with the title as the direct start draws it. Runs under $DISPLAY, or a virtual display
# of its own when there is none.
set -euo pipefail

build=${1:-build}
starts=${2:-20}
out=${3:-/tmp/first-starts}
frames=${FRAMES:-80 100 150 240}
window=540x960
# The title region of a 540x960 window: the words and the signs' bubbles.
region=540x270+0+80
# The Play button's band: only the menu has it, the loader does not.
menuBand=540x130+0+360
# Pixels of the region that may differ (antialiasing), as the window test allows.
allowed=200

if [[ -z "${DISPLAY:-}" && "${FIRST_STARTS_IN_XVFB:-}" != 1 ]]; then
    FIRST_STARTS_IN_XVFB=1 exec xvfb-run -a -s "-screen 0 1400x2600x24" "$0" "$@"
fi
command -v compare >/dev/null || {
    echo "compare (ImageMagick) is needed" >&2
    exit 1
}

mkdir -p "$out"
shoot() { # scene frames file
    local data
    data=$(mktemp -d)
    "$build/faceoff" --data-dir "$data" --scene "$1" --window "$window" --frames "$2" --screenshot "$3" \
        >/dev/null 2>&1 || true
    rm -rf "$data"
    [[ -f "$3" ]]
}

# The menu started directly, settled: what every first start must show.
reference="$out/direct.png"
shoot MainScene 120 "$reference" || {
    echo "no picture of the menu started directly" >&2
    exit 1
}
convert "$reference" -crop "$region" +repage "$out/direct-title.png"
convert "$reference" -crop "$menuBand" +repage "$out/direct-menu.png"

# Pixels of the `area` of a shot unlike the direct start's (compare prints the count on stderr).
differing() { # shot area name
    convert "$1" -crop "$2" +repage "${1%.png}-$3.png"
    local count
    count=$(compare -metric AE -fuzz 12% "${1%.png}-$3.png" "$out/direct-$3.png" null: 2>&1 || true)
    echo "${count%% *}"
}

same=0
for ((i = 1; i <= starts; i++)); do
    verdict=same
    detail=""
    for f in $frames; do
        shot="$out/start-$i-frame-$f.png"
        if ! shoot Loader "$f" "$shot"; then
            verdict=differs
            detail+=" frame $f: no picture"
            continue
        fi
        menu=$(differing "$shot" "$menuBand" menu)
        title=$(differing "$shot" "$region" title)
        if ! [[ "$menu" =~ ^[0-9]+$ ]] || ((menu > allowed)); then
            verdict=differs
            detail+=" frame $f: not the menu yet"
            continue
        fi
        detail+=" frame $f: $title px"
        if ! [[ "$title" =~ ^[0-9]+$ ]] || ((title > allowed)); then
            verdict=differs
        fi
    done
    echo "start $i: $verdict ($detail )"
    [[ $verdict == same ]] && same=$((same + 1))
done
echo "$same of $starts first starts show the title as the menu started directly"
((same == starts))
