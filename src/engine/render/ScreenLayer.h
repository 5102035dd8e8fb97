// Something the game draws above every scene, outside the scenes: the stand-ins
// for windows a platform would put over the game (a full-screen ad, a banner
// strip, a consent form). While a layer covers the game the engine holds the
// scene still: scene time stops, the scene gets no input and no updates, and
// the application is reported paused and unfocused until it is uncovered.
#pragma once

#include <vector>

#include "engine/input/InputEvent.h"
#include "engine/render/RenderList.h"

namespace engine {

class ScreenLayer {
public:
    virtual ~ScreenLayer() = default;
    /// True while the layer covers the whole game.
    virtual bool CoversGame() const = 0;
    /// Called at the start of every frame with its input events (positions in
    /// pixels from the bottom left) and the real seconds it covers; removes the
    /// events the layer handles (all of them while it covers the game).
    virtual void Frame(std::vector<InputEvent>& events, double realDelta, int screenWidth,
                       int screenHeight) = 0;
    /// Appends what the layer draws; it is drawn above everything the scene draws.
    virtual void Draw(RenderList& list) const = 0;
};

}  // namespace engine
