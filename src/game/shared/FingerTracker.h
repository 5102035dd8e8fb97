// Follows every finger on a board played by several children at once: what
// each finger went down on is kept under its finger id (the touch list closes
// up when a finger lifts, so a list position would hand one finger's press to
// another finger's release), and a lift counts on the object it went down on
// only when the name under the release point is the same. The duel and the
// race both read their touches through it; the mouse arrives as a finger too.
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "engine/input/Input.h"

namespace shared {

/// True when an object's name holds `part` (the boards' buttons are told apart by a part of their names).
inline bool NameHas(const std::string& name, const char* part) {
    return name.find(part) != std::string::npos;
}

class FingerTracker {
public:
    /// The name of the object under a screen point ("" for none).
    std::function<std::string(engine::Vector2)> pick;
    /// A finger went down on `name` (also when it is "").
    std::function<void(std::size_t finger, const std::string& name)> onDown;
    /// A finger that went down on `pressed` lifted at `at`, where `released` is.
    std::function<void(std::size_t finger, const std::string& pressed, const std::string& released,
                       engine::Vector2 at)>
        onUp;
    /// The system took back a finger that went down on `pressed`.
    std::function<void(std::size_t finger, const std::string& pressed)> onCancel;
    /// Where a lift is judged: the touch's own position, unless set.
    std::function<engine::Vector2(const engine::Touch&)> releasePoint;

    /// Walks one frame's touches. `pressed` and `released` hold one name per followed finger
    /// id (their size); the first that many touches are read, higher finger ids are not followed.
    void Follow(const std::vector<engine::Touch>& touches, std::vector<std::string>& pressed,
                std::vector<std::string>& released) const;
};

}  // namespace shared
