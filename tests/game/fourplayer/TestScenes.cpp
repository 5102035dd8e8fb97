// The race's test program has the four- and three-player scenes; every other
// scene of the build is a stand-in (support/SceneFixture.h).
#include "game/fourplayer/FourPlayerSceneBuilder.h"
#include "game/shared/SceneNames.h"
#include "support/SceneFixture.h"

void support::RegisterProgramScenes(engine::Engine& e) {
    namespace scenes = shared::Scenes;
    e.RegisterScene(scenes::kFourPlayer, scenes::kFourPlayerIndex, fourplayer::BuildFourPlayerScene);
    e.RegisterScene(scenes::kThreePlayer, scenes::kThreePlayerIndex, fourplayer::BuildThreePlayerScene);
}
