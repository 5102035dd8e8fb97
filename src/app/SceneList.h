// The build's scene list: every scene of the game with its build index.
#pragma once

#include "engine/Engine.h"

namespace app {

/// Registers every scene of the build with the engine.
void RegisterScenes(engine::Engine& engine);
/// The scene a normal start opens.
const char* FirstScene();

}  // namespace app
