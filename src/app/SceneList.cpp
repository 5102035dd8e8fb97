#include "app/SceneList.h"

#include "game/duel/GamePlaySceneBuilder.h"
#include "game/menu/MainSceneBuilder.h"
#include "game/practice/TutorialSceneBuilder.h"

namespace app {

void RegisterScenes(engine::Engine& engine) {
    // Scenes are added here as they are built, with the build indices of the design.
    engine.RegisterScene("MainScene", 2, menu::BuildMainScene);
    engine.RegisterScene("GamePlayScene", 3, duel::BuildGamePlayScene);
    engine.RegisterScene("Tutorial", 4, practice::BuildTutorialScene);
}

const char* FirstScene() {
    return "MainScene";
}

}  // namespace app
