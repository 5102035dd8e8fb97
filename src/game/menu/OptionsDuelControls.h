// The options dialog's duel controls below the operations: who plays the top
// seat (two players, or the computer), and each seat's points to win with a
// minus and a plus, in the colours the two seats have in the duel.
#pragma once

#include <vector>

#include "engine/scene/Scene.h"
#include "localization/LocalizeMainScene.h"

namespace menu {

class OptionsDialog;

void BuildDuelControls(engine::Scene& s, engine::GameObject* panel, OptionsDialog* dialog,
                       std::vector<localization::LocalizationPair>& texts);

}  // namespace menu
