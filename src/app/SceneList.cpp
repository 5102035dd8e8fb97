#include "app/SceneList.h"

#include "game/menu/MainSceneBuilder.h"

namespace app {

void RegisterScenes(engine::Engine& engine) {
    // Scenes are added here as they are built, with the build indices of the design.
    engine.RegisterScene("MainScene", 2, menu::BuildMainScene);
}

const char* FirstScene() {
    return "MainScene";
}

}  // namespace app
