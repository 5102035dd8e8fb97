#!/usr/bin/env bash
# The module check on copies of the tree with one fault planted in each: an
# include that points up a layer, a game module reaching the ad code, an include
# of an undeclared module, and a declared dependency nothing uses. Each must
# fail with a line naming the fault; the tree as it is must pass.
source "$(dirname "$0")/planted-faults.sh" scripts/check-module-deps.sh src CMakeLists.txt

plant_caught upward "may not depend on faceoff_services" \
    sed -i '1i #include "services/ServiceHooks.h"' src/ads/AdType.cpp
plant_caught game-to-ads "faceoff_menu may not depend on faceoff_ads" \
    sed -i '1i #include "ads/Komunikacija.h"' src/game/menu/DrugiMeniFix.cpp
plant_caught game-to-game "faceoff_duel may not depend on faceoff_menu" \
    sed -i '1i #include "game/menu/SoundManager.h"' src/game/duel/ManagerFruit.cpp
plant_caught undeclared "does not declare faceoff_common" \
    sed -i '1i #include "common/Settings.h"' src/localization/TextTable.cpp
plant_caught unused "declares faceoff_localization but no file" \
    sed -i 's/^faceoff_module(shared game\/shared DEPS faceoff_engine /&faceoff_localization /' CMakeLists.txt
plant_caught backend "only the program reaches a backend" \
    sed -i '1i #include "backend/sdl/SdlBackend.h"' src/common/Settings.cpp

finish
