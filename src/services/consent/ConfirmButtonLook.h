// Shows whether a button can be pressed: its face takes the enabled or the
// disabled colour and its caption fades while the button is not interactable
// (the age screen's confirm button on the placeholder).
#pragma once

#include "engine/math/Math.h"
#include "engine/render/Canvas.h"
#include "engine/render/Rendering.h"
#include "engine/scene/Component.h"

namespace consent {

class ConfirmButtonLook : public engine::Component {
public:
    engine::Button* button = nullptr;
    engine::SpriteRenderer* face = nullptr;
    engine::TextLabel* caption = nullptr;
    engine::Color enabledColor;
    engine::Color disabledColor;
    float disabledTextAlpha = 0.7f;

    void Start() override { Apply(); }
    void Update() override { Apply(); }

private:
    void Apply() {
        if (!button)
            return;
        bool on = button->interactable;
        if (face && !button->Held())
            face->color = on ? enabledColor : disabledColor;
        if (caption)
            caption->color.a = on ? 1.0f : disabledTextAlpha;
    }
};

}  // namespace consent
