// The scenes of the four-player race: "FourPlayer", and "ThreePlayer" with the
// top-right seat empty.
#pragma once

#include "engine/scene/Scene.h"

namespace fourplayer {

void BuildFourPlayerScene(engine::Scene& scene);
void BuildThreePlayerScene(engine::Scene& scene);

}  // namespace fourplayer
