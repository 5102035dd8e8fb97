// Builds "MatchingTutorial": a fixed board with one pair, the speech bubble,
// the score with its "+1", the masks and the skip button.
#pragma once

#include "engine/scene/Scene.h"

namespace practice {

void BuildMatchingTutorialScene(engine::Scene& scene);

}  // namespace practice
