// The page's visibility and focus as the engine's focus and pause events.
#include "app/PageLifecycle.h"

namespace app {

using engine::LifecycleEvent;

PageLifecycle::Events PageLifecycle::Hidden() {
    Events events;
    // Focus goes first: the session's end is stored on focus loss, and the pause that follows saves it.
    if (focused)
        events.push_back(LifecycleEvent::FocusLost);
    if (!paused)
        events.push_back(LifecycleEvent::Paused);
    focused = false;
    paused = true;
    return events;
}

PageLifecycle::Events PageLifecycle::Shown() {
    Events events;
    if (paused)
        events.push_back(LifecycleEvent::Resumed);
    if (!focused)
        events.push_back(LifecycleEvent::FocusGained);
    focused = true;
    paused = false;
    return events;
}

PageLifecycle::Events PageLifecycle::Blurred() {
    if (!focused)
        return {};
    focused = false;
    return {LifecycleEvent::FocusLost};
}

PageLifecycle::Events PageLifecycle::Focused() {
    if (focused || paused)
        return {};
    focused = true;
    return {LifecycleEvent::FocusGained};
}

}  // namespace app
