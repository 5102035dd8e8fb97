// Turns SDL events into the engine's input events: window pixels with the
// origin at the bottom left, scaled to drawable pixels on high-DPI screens,
// and with SDL's mouse-from-touch and touch-from-mouse copies dropped so that
// no touch counts twice.
#pragma once

#include <SDL.h>

#include <vector>

#include "engine/input/InputEvent.h"

namespace backend {

/// Sizes that input positions are converted with.
struct InputGeometry {
    int windowWidth = 1, windowHeight = 1;      // window coordinates (mouse)
    int drawableWidth = 1, drawableHeight = 1;  // pixels the engine sees
};

/// Appends the engine events for one SDL event; returns false when it was not input.
bool TranslateEvent(const SDL_Event& event, const InputGeometry& geometry,
                    std::vector<engine::InputEvent>& out);

engine::KeyCode KeyFromSdl(SDL_Keycode key);

}  // namespace backend
