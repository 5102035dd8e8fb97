// Builds "MainScene": the entry dialog and the options dialog of the math duel.
#pragma once

#include "engine/Scene.h"

namespace menu {

void BuildMainScene(engine::Scene& scene);

}  // namespace menu
