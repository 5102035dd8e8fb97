// Clicks a button when a keyboard key goes down, as a tap on it would, while
// the button can be pressed (the age screen's confirm button takes Enter on
// the desktop).
#pragma once

#include "engine/input/Input.h"
#include "engine/render/Canvas.h"
#include "engine/scene/Component.h"

namespace consent {

class KeyClick : public engine::Component {
public:
    engine::Button* button = nullptr;
    engine::KeyCode key = engine::KeyCode::Return;

    void Update() override {
        if (button && button->interactable && engine::Input::GetKeyDown(key))
            button->Click();
    }
};

}  // namespace consent
