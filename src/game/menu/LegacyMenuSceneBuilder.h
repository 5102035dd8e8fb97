// Builds the older two-page menu "LegacyMenu" and the one-page start menu "StartMenu".
#pragma once

#include "engine/Scene.h"
#include "game/menu/PrviSkripta.h"

namespace menu {

/// The game a build puts behind the two-page menu: its help panel explains that one.
enum class LegacyMenuGame { Duel, Race };

void BuildLegacyMenuScene(engine::Scene& scene, PrviSkriptaHooks hooks,
                          LegacyMenuGame game = LegacyMenuGame::Duel);
void BuildStartMenuScene(engine::Scene& scene);

}  // namespace menu
