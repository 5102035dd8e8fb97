/*
 * Compares the button's held state with the one last shown and sets the scale only on a change,
 * working from the scale recorded at the start.
 */
#include "common/ButtonPressLook.h"

#include "engine/scene/GameObject.h"

namespace common {

void ButtonPressLook::Start() {
    if (!button)
        button = GetGameObject()->GetComponent<engine::Button>();
    restScale = GetTransform().LocalScale();
}

void ButtonPressLook::Update() {
    bool held = button && button->Held();
    if (held == pressed)
        return;
    pressed = held;
    GetTransform().SetLocalScale(held ? restScale * kPressedScale : restScale);
}

// Undoes a press still showing, so the object is not left small.
void ButtonPressLook::OnDisable() {
    if (!pressed)
        return;
    pressed = false;
    GetTransform().SetLocalScale(restScale);
}

}  // namespace common
