// Pins its object to the right edge of the screen when the scene starts.
#pragma once

#include "engine/scene/Component.h"

namespace tictactoe {

class SveDesno : public engine::Component {
public:
    void Start() override;
};

}  // namespace tictactoe
