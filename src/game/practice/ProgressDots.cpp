/*
 * Polls the controller's count every frame and, only when it has changed, pops the newly filled
 * dots and recolours the row.
 */
#include "game/practice/ProgressDots.h"

#include <algorithm>

namespace practice {

void ProgressDots::Update() {
    if (!controller)
        return;
    int count = std::clamp(controller->brojPoenaDole, 0, static_cast<int>(dots.size()));
    if (count == shown)
        return;
    // Only the dots just filled pop.
    for (int i = shown; i < count; ++i)
        if (i < static_cast<int>(pops.size()) && pops[static_cast<std::size_t>(i)])
            pops[static_cast<std::size_t>(i)]->Play(kDotClip);
    // Show colours the dots by this value, so it must be stored first.
    shown = count;
    Show();
}

void ProgressDots::Show() {
    for (std::size_t i = 0; i < dots.size(); ++i)
        if (dots[i])
            dots[i]->color = static_cast<int>(i) < shown ? fullColour : emptyColour;
}

}  // namespace practice
