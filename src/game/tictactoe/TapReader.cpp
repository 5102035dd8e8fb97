/*
 * Turns mouse button changes into taps by holding the name hit at the press until the release, and
 * maps a tapped name to its cell number.
 */
#include "game/tictactoe/TapReader.h"

#include "common/RaycastName.h"
#include "engine/input/Input.h"
#include "game/tictactoe/TicTacToeNames.h"

namespace tictactoe {

std::string TapReader::Released() {
    using engine::Input;
    auto pointer = [] {
        auto p = Input::MousePosition();
        return engine::Vector2{p.x, p.y};
    };
    if (Input::GetMouseButtonDown(0))
        rez = common::RaycastFunct(pointer());
    // Press and release are tested separately, so a tap that begins and ends within one frame
    // still counts.
    if (!Input::GetMouseButtonUp(0))
        return {};
    std::string released = common::RaycastFunct(pointer());
    std::string pressed = std::move(rez);
    rez.clear();
    return !pressed.empty() && released == pressed ? released : std::string();
}

int BrojPolja(const std::string& name) {
    const std::string prefix = kCellPrefix;
    // Exactly one character may follow the prefix: "Polje10" fails here, while "Polje9" passes and
    // is rejected by the digit range below.
    if (name.size() != prefix.size() + 1 || name.compare(0, prefix.size(), prefix) != 0)
        return -1;
    char d = name.back();
    return d >= '0' && d <= '8' ? d - '0' : -1;
}

}  // namespace tictactoe
