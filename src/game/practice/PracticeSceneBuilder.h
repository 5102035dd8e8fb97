// Builds "Practice": the board of seven pieces, the hidden blockers and the
// progress dots.
#pragma once

#include "engine/scene/Scene.h"

namespace practice {

void BuildPracticeScene(engine::Scene& scene);

}  // namespace practice
