// A visible press for a button: while a finger or the mouse holds it, the
// button shrinks a little (the engine button already darkens its sprite).
#pragma once

#include "engine/math/Math.h"
#include "engine/render/Canvas.h"
#include "engine/scene/Component.h"

namespace common {

class ButtonPressLook : public engine::Component {
public:
    static constexpr float kPressedScale = 0.94f;
    engine::Button* button = nullptr;

    void Start() override;
    void Update() override;
    void OnDisable() override;

private:
    engine::Vector3 restScale{1, 1, 1};
    bool pressed = false;
};

}  // namespace common
