// The scene of the math duel.
#pragma once

#include "engine/scene/Scene.h"

namespace duel {

/// Builds "GamePlayScene": both players' halves, the count-down, win banners,
/// the pause button, the dialogs and sounds, wired to the duel controller.
void BuildGamePlayScene(engine::Scene& s);

}  // namespace duel
