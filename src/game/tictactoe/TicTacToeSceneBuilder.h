// Builds the "TicTacToe" scene: camera, board, both board controllers, the
// menu and its screens, wired together.
#pragma once

#include "engine/scene/Scene.h"

namespace tictactoe {

void BuildTicTacToeScene(engine::Scene& scene);

}  // namespace tictactoe
