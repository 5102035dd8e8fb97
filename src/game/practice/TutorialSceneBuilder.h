// Builds "Tutorial": the math tutorial's one question, score, bubble and skip button.
#pragma once

#include "engine/Scene.h"

namespace practice {

inline constexpr char kTutorialScene[] = "Tutorial";

void BuildTutorialScene(engine::Scene& scene);

}  // namespace practice
