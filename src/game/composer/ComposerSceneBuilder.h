// Builds the creature composer scene "Composer".
#pragma once

#include "engine/scene/Scene.h"

namespace composer {

/// `sound` is the first menu's sound flag, which the composer shares.
void BuildComposerScene(engine::Scene& scene, bool* sound);

}  // namespace composer
