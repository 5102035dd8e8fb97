// Builds the older two-page menu "LegacyMenu" and the one-page start menu "StartMenu".
#pragma once

#include <string>

#include "engine/scene/Scene.h"
#include "game/menu/PrviSkripta.h"

namespace menu {

/// The game a build puts behind the two-page menu: its help panel explains that one.
enum class LegacyMenuGame { Duel, Race };

/// `logo`: the picture of the game's own icon the menu shows.
void BuildLegacyMenuScene(engine::Scene& scene, PrviSkriptaHooks hooks,
                          LegacyMenuGame game = LegacyMenuGame::Duel,
                          const std::string& logo = "pictures/app_icon");
void BuildStartMenuScene(engine::Scene& scene, const std::string& logo = "pictures/app_icon");

}  // namespace menu
