// The long-lived services of a run, set up once before the first scene.
#pragma once

#include "engine/Engine.h"

namespace app {

/// Creates the long-lived service objects (they survive every scene change).
void StartServices(engine::Engine& engine);

}  // namespace app
