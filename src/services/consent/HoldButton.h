// Press and release of a button that acts while it is held (the age wheel's
// arrows): it watches the engine button's held state, and a keyboard key that
// does the same on the desktop, and calls onPress when a press begins and
// onRelease when it ends, wherever the finger lifts.
#pragma once

#include <functional>

#include "engine/input/Input.h"
#include "engine/render/Canvas.h"
#include "engine/scene/Component.h"

namespace consent {

class HoldButton : public engine::Component {
public:
    engine::Button* button = nullptr;
    std::function<void()> onPress;
    std::function<void()> onRelease;
    engine::KeyCode key = engine::KeyCode::None;

    void Update() override {
        bool now = (button && button->Held()) || (key != engine::KeyCode::None && engine::Input::GetKey(key));
        if (now == held)
            return;
        held = now;
        if (held && onPress)
            onPress();
        if (!held && onRelease)
            onRelease();
    }
    void OnDisable() override {
        if (held && onRelease)
            onRelease();
        held = false;
    }

private:
    bool held = false;
};

}  // namespace consent
