// A change of the application as a whole: the window gained or lost focus,
// the application went to the background (minimised) or came back, or the
// player closed it. The platform reports these from its event poll, and a
// full-screen overlay that takes the player away (an ad) raises them itself;
// the engine applies them at their place in the frame.
#pragma once

namespace engine {

enum class LifecycleEvent {
    FocusGained,
    FocusLost,
    Paused,   // minimised, or sent to the background
    Resumed,  // restored, or back in the foreground
    Quit,     // the window was closed
};

}  // namespace engine
