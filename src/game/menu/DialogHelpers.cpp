#include "game/menu/DialogHelpers.h"

#include "engine/Input.h"

namespace menu {

bool EscapeCompleted(bool& startedEscape) {
    if (engine::Input::GetKeyDown(engine::KeyCode::Escape))
        startedEscape = true;
    if (engine::Input::GetKeyUp(engine::KeyCode::Escape) && startedEscape) {
        startedEscape = false;
        return true;
    }
    return false;
}

}  // namespace menu
