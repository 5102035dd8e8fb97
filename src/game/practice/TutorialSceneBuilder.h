// Builds "Tutorial": the math tutorial's one question, score, bubble and skip button.
#pragma once

#include "engine/scene/Scene.h"

namespace practice {

void BuildTutorialScene(engine::Scene& scene);

}  // namespace practice
