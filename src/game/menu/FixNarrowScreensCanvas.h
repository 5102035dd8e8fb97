// Keeps the menus inside very tall screens: above a height-to-width ratio of
// 2.167 the canvas scales by width alone, so nothing is cut off at the sides.
#pragma once

#include "engine/scene/Component.h"

namespace menu {

class FixNarrowScreensCanvas : public engine::Component {
public:
    static constexpr float kMaxRatio = 2.167f;

    void Start() override;
};

}  // namespace menu
