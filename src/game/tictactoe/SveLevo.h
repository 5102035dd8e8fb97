// Pins its object to the left edge of the screen when the scene starts, so
// the corner buttons sit at the edge on any portrait window shape; on a
// landscape screen, to the edge of the column the bars stand in.
#pragma once

#include "engine/scene/Component.h"

namespace tictactoe {

class SveLevo : public engine::Component {
public:
    void Start() override;
};

/// Moves the component's object horizontally to the world x of the screen point (screenX, 0).
void PinToEdge(engine::Component& c, float screenX);

}  // namespace tictactoe
