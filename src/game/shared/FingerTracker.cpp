// One frame of finger following.
#include "game/shared/FingerTracker.h"

#include <algorithm>

namespace shared {

void FingerTracker::Follow(const std::vector<engine::Touch>& touches, std::vector<std::string>& pressed,
                           std::vector<std::string>& released) const {
    // The smaller size is the limit, so an index below it is valid in both vectors.
    const std::size_t fingers = std::min(pressed.size(), released.size());
    for (std::size_t n = 0; n < touches.size() && n < fingers; ++n) {
        const engine::Touch& t = touches[n];
        // The id picks the slot, not n: when finger 0 has gone, finger 1 may come first in the
        // list and still uses slot 1.
        if (t.fingerId < 0 || static_cast<std::size_t>(t.fingerId) >= fingers)
            continue;
        const auto i = static_cast<std::size_t>(t.fingerId);
        if (t.phase == engine::TouchPhase::Began) {
            pressed[i] = pick ? pick(t.position) : std::string();
            // A press on nothing is reported here too, but its empty name means that neither its
            // lift nor its cancel is reported later.
            if (onDown)
                onDown(i, pressed[i]);
        } else if (t.phase == engine::TouchPhase::Ended && !pressed[i].empty()) {
            const engine::Vector2 at = releasePoint ? releasePoint(t) : t.position;
            released[i] = pick ? pick(at) : std::string();
            // The press is forgotten before the handler runs, which may load another scene.
            const std::string down = std::move(pressed[i]);
            // A moved-from string has no guaranteed content, so the clear is what marks this
            // finger as no longer pressing.
            pressed[i].clear();
            if (onUp)
                onUp(i, down, released[i], at);
        } else if (t.phase == engine::TouchPhase::Canceled && !pressed[i].empty()) {
            const std::string down = std::move(pressed[i]);
            pressed[i].clear();
            if (onCancel)
                onCancel(i, down);
        }
    }
}

}  // namespace shared
