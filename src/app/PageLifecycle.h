// What a browser page's visibility and focus mean for the game. A hidden page
// (another tab, another app on a phone, the tab being closed) may never draw
// another frame, so its change is turned into the engine's focus and pause
// events at once, by the page's own handlers, instead of waiting for the
// window reports of the next frame. The state kept here makes each change
// count once, however many of the browser's events announce it.
#pragma once

#include <vector>

#include "engine/input/LifecycleEvent.h"

namespace app {

class PageLifecycle {
public:
    using Events = std::vector<engine::LifecycleEvent>;

    /// The page is hidden: focus lost, then paused (what each was not already).
    Events Hidden();
    /// The page is shown again: resumed, then focus gained.
    Events Shown();
    /// The page lost the keyboard focus while it is still shown (another window was clicked).
    Events Blurred();
    /// The page got the focus back; a hidden page gains it only when it is shown.
    Events Focused();

    bool IsFocused() const { return focused; }
    bool IsPaused() const { return paused; }

private:
    // A page starts neither focused nor paused: its first Shown() or Hidden() says which it is.
    bool focused = false;
    bool paused = false;
};

}  // namespace app
