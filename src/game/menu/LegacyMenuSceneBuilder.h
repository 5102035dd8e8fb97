// Builds the older two-page menu "LegacyMenu" and the one-page start menu "StartMenu".
#pragma once

#include "engine/Scene.h"
#include "game/menu/PrviSkripta.h"

namespace menu {

void BuildLegacyMenuScene(engine::Scene& scene, PrviSkriptaHooks hooks);
void BuildStartMenuScene(engine::Scene& scene);

}  // namespace menu
