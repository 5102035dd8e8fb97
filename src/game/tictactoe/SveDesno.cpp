/*
 * Gives PinToEdge the full screen width, which stands for the right edge.
 */
#include "game/tictactoe/SveDesno.h"

#include "engine/Engine.h"
#include "game/tictactoe/SveLevo.h"

namespace tictactoe {

void SveDesno::Start() {
    PinToEdge(*this, static_cast<float>(engine::Screen::Width()));
}

}  // namespace tictactoe
