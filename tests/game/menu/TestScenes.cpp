// The menu's test program has the menus' scenes (the entry menu, the older
// two-page menu and the start menu); every other scene of the build is a
// stand-in (support/SceneFixture.h). The older menu reads the device language
// as the game gives it; the remote start-up flags it switches off are not in
// this program.
#include "game/menu/LegacyMenuSceneBuilder.h"
#include "game/menu/MainSceneBuilder.h"
#include "game/shared/SceneNames.h"
#include "localization/MiscellaneousHelper.h"
#include "support/SceneFixture.h"

void support::RegisterProgramScenes(engine::Engine& e) {
    namespace scenes = shared::Scenes;
    e.RegisterScene(scenes::kMainScene, scenes::kMainSceneIndex,
                    [](engine::Scene& s) { menu::BuildMainScene(s); });
    e.RegisterScene(scenes::kLegacyMenu, scenes::kLegacyMenuIndex, [](engine::Scene& s) {
        menu::PrviSkriptaHooks hooks{
            {}, {}, [] {
                return localization::MiscellaneousHelper::ReturnDeviceLocalizationFullNameOnSerbianOldGames();
            }};
        menu::BuildLegacyMenuScene(s, std::move(hooks), menu::LegacyMenuGame::Duel);
    });
    e.RegisterScene(scenes::kStartMenu, scenes::kStartMenuIndex,
                    [](engine::Scene& s) { menu::BuildStartMenuScene(s); });
}
