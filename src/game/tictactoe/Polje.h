// A board cell's number, set by the scene.
#pragma once

#include "engine/scene/Component.h"

namespace tictactoe {

class Polje : public engine::Component {
public:
    int BrojPolja = 0;
};

}  // namespace tictactoe
