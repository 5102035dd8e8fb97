// A board cell's number, set by the scene.
#pragma once

#include "engine/Component.h"

namespace tictactoe {

class Polje : public engine::Component {
public:
    int BrojPolja = 0;
};

}  // namespace tictactoe
