// The duel's test program has the duel's scene; every other scene of the build
// is a stand-in (support/SceneFixture.h).
#include "game/duel/GamePlaySceneBuilder.h"
#include "game/shared/SceneNames.h"
#include "support/SceneFixture.h"

void support::RegisterProgramScenes(engine::Engine& e) {
    e.RegisterScene(shared::Scenes::kGamePlayScene, shared::Scenes::kGamePlaySceneIndex,
                    duel::BuildGamePlayScene);
}
