// Shrinks the menu's second page on very tall phones, where at full size its
// rows would reach the screen's rounded corners.
#pragma once

#include "engine/scene/Component.h"

namespace menu {

class DrugiMeniFix : public engine::Component {
public:
    static constexpr float kTallScale = 0.8317157f;
    void Start() override;
};

}  // namespace menu
