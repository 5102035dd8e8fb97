#!/usr/bin/env bash
# Contact sheets of every scene of a build: each scene started directly at the
# phone, tablet and landscape shapes, in each language asked for, one sheet a
# scene and language (ImageMagick's montage), so one look shows whether a
# screen is cut, covered or banded anywhere. Runs under the display in
# $DISPLAY, or under a virtual one of its own when there is none.
#
#   scripts/contact-sheets.sh [BUILD_DIR] [OUT_DIR]
#   LANGUAGES="Engleski Arapski" SCENES="TicTacToe Consent" FRAMES=120 scripts/contact-sheets.sh
#
# The single shots stay in OUT_DIR/shots/LANGUAGE/SCENE-WxH.png beside the
# sheets OUT_DIR/SCENE-LANGUAGE.png.
set -euo pipefail

build=${1:-build}
out=${2:-/tmp/sheets}
languages=${LANGUAGES:-Engleski Arapski}
shapes=${SHAPES:-540x960 540x1200 540x1260 768x1024 1280x720 2400x1080}
frames=${FRAMES:-120}
game=${GAME:-faceoff}
faceoff="$build/faceoff"

if [[ -z "${DISPLAY:-}" && "${CONTACT_SHEETS_IN_XVFB:-}" != 1 ]]; then
    CONTACT_SHEETS_IN_XVFB=1 exec xvfb-run -a -s "-screen 0 2600x2600x24" "$0" "$@"
fi
command -v montage >/dev/null || {
    echo "montage (ImageMagick) is needed" >&2
    exit 1
}

# The scene list as the game prints it: "  N  Name" lines after "Scenes of".
if [[ -z "${SCENES:-}" ]]; then
    SCENES=$("$faceoff" --game "$game" --help 2>/dev/null |
        awk '/^Scenes of/ { on = 1; next } on && $1 ~ /^[0-9]+$/ { print $2 }')
fi

# The device's language for the screens that follow it (the age question, the older menus).
locale_of() {
    case "$1" in
    Arapski) echo ar_EG.UTF-8 ;;
    Japanski) echo ja_JP.UTF-8 ;;
    Kineski) echo zh_CN.UTF-8 ;;
    Koreanski) echo ko_KR.UTF-8 ;;
    Nemacki) echo de_DE.UTF-8 ;;
    Francuski) echo fr_FR.UTF-8 ;;
    Ruski) echo ru_RU.UTF-8 ;;
    *) echo en_US.UTF-8 ;;
    esac
}

mkdir -p "$out"
for language in $languages; do
    locale=$(locale_of "$language")
    for scene in $SCENES; do
        dir="$out/shots/$language"
        mkdir -p "$dir"
        tiles=()
        for shape in $shapes; do
            data=$(mktemp -d)
            shot="$dir/$scene-$shape.png"
            LANG=$locale LC_ALL= "$faceoff" --game "$game" --data-dir "$data" --seed 1 --scene "$scene" --window "$shape" \
                --frames "$frames" --language "$language" --screenshot "$shot" >/dev/null 2>&1 || true
            rm -rf "$data"
            if [[ -f "$shot" ]]; then
                # Every tile 420 px high, so the tall and the wide shapes read at one size.
                convert "$shot" -resize x420 "$dir/.$scene-$shape.tile.png"
                tiles+=(-label "$shape" "$dir/.$scene-$shape.tile.png")
            else
                echo "no picture of $scene at $shape in $language" >&2
            fi
        done
        ((${#tiles[@]})) || continue
        montage -background '#333' -fill white -pointsize 16 "${tiles[@]}" -tile x1 -mode concatenate \
            -geometry +6+6 -title "$scene $language" "$out/$scene-$language.png"
        rm -f "$dir"/.*.tile.png
        echo "$out/$scene-$language.png"
    done
done
