#include "app/SceneList.h"

namespace app {

void RegisterScenes(engine::Engine& /*engine*/) {
    // Scenes are added here as they are built, with the build indices of the design.
}

const char* FirstScene() { return "MainScene"; }

}  // namespace app
