#!/usr/bin/env bash
# The module check on copies of the tree with one fault planted in each: an
# include that points up a layer, a game module reaching the ad code, an include
# of an undeclared module, and a declared dependency nothing uses. Each must
# fail with a line naming the fault; the tree as it is must pass.
set -uo pipefail
root="$(cd "$(dirname "$0")/../.." && pwd)"
check="$root/scripts/check-module-deps.sh"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0

"$check" "$root" >/dev/null || { echo "FAIL: the tree as it is does not pass"; failures=$((failures + 1)); }

# plant NAME EXPECTED-TEXT COMMAND...: runs COMMAND in a fresh copy, then the check.
plant() {
    local name=$1 expected=$2
    shift 2
    local copy="$work/$name"
    mkdir -p "$copy"
    cp -r "$root/src" "$root/CMakeLists.txt" "$copy/"
    (cd "$copy" && "$@")
    local out
    out=$("$check" "$copy")
    if [ $? -eq 0 ] || ! grep -q "$expected" <<<"$out"; then
        echo "FAIL: $name was not caught (wanted \"$expected\"; got: $out)"
        failures=$((failures + 1))
    else
        echo "ok: $name"
    fi
}

plant upward "may not depend on faceoff_services" \
    sed -i '1i #include "services/ServiceHooks.h"' src/ads/AdType.cpp
plant game-to-ads "faceoff_menu may not depend on faceoff_ads" \
    sed -i '1i #include "ads/Komunikacija.h"' src/game/menu/DrugiMeniFix.cpp
plant game-to-game "faceoff_duel may not depend on faceoff_menu" \
    sed -i '1i #include "game/menu/SoundManager.h"' src/game/duel/ManagerFruit.cpp
plant undeclared "does not declare faceoff_common" \
    sed -i '1i #include "common/Settings.h"' src/localization/TextTable.cpp
plant unused "declares faceoff_localization but no file" \
    sed -i 's/^faceoff_module(shared game\/shared DEPS faceoff_engine /&faceoff_localization /' CMakeLists.txt
plant backend "only the program reaches a backend" \
    sed -i '1i #include "backend/sdl/SdlBackend.h"' src/common/Settings.cpp

if [ $failures -eq 0 ]; then
    echo "all planted faults caught"
    exit 0
fi
exit 1
