// The composer's test program has the composer's scene, given the first menu's
// sound switch as the game gives it; every other scene of the build is a
// stand-in (support/SceneFixture.h).
#include "game/composer/ComposerSceneBuilder.h"
#include "game/menu/PrviMeni.h"
#include "game/shared/SceneNames.h"
#include "support/SceneFixture.h"

void support::RegisterProgramScenes(engine::Engine& e) {
    e.RegisterScene(shared::Scenes::kComposer, shared::Scenes::kComposerIndex,
                    [](engine::Scene& s) { composer::BuildComposerScene(s, &menu::PrviMeni::sound); });
}
