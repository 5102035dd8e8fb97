// Button picking under the pointer, drawn order first.
#include "engine/input/UiPicker.h"

#include <tuple>

#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/Canvas.h"
#include "engine/render/Rendering.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/TrackedList.h"
#include "engine/scene/Transform.h"

namespace engine {

void UiPicker::Track(Button* button, bool on) {
    buttons.Set(button, on);
}

void UiPicker::Compact() {
    buttons.Compact();
}

void UiPicker::Forget(const Component* component) {
    // Only the addresses are compared. Without this, the next press or release would call SetHeld
    // on a button that may be gone.
    if (pressed == component)
        pressed = nullptr;
}

Button* UiPicker::TopButtonAt(const InputState& input, const Camera& camera) const {
    Vector2 p = input.PointerPosition();
    Vector3 world = camera.ScreenToWorldPoint({p.x, p.y, 0});
    // The button drawn on top wins: highest sorting, then nearest.
    Button* top = nullptr;
    // A button with neither renderer sorts by a default SortKey. The z is negated so that nearer
    // compares higher: z 2 gives -2, which beats -5 from z 5.
    auto key = [](Button* b) {
        SortKey k;
        if (auto sr = b->GetGameObject()->GetComponent<SpriteRenderer>())
            k = sr->sorting;
        else if (auto im = b->GetGameObject()->GetComponent<Image>())
            k = im->sorting;
        return std::make_tuple(k.sortingLayer, k.sortingOrder, -b->GetTransform().Position().z);
    };
    for (Button* b : buttons) {
        if (!b->interactable || !b->Contains({world.x, world.y, b->GetTransform().Position().z}))
            continue;
        // On equal keys the button later in the list wins.
        if (!top || key(b) >= key(top))
            top = b;
    }
    return top;
}

void UiPicker::Process(const InputState& input, const Camera* camera) {
    if (!input.PointerDown() && !input.PointerUp())
        return;
    if (!camera)
        return;
    Button* top = TopButtonAt(input, *camera);
    // The press goes before the release, so a frame carrying both can still click. A button still
    // held from an earlier press is let go first.
    if (input.PointerDown()) {
        if (pressed)
            pressed->SetHeld(false);
        pressed = top;
        if (top)
            top->SetHeld(true);
    }
    if (input.PointerUp()) {
        Button* wasPressed = pressed;
        // Cleared before SetHeld and Click, so code they run finds no held button and a press it
        // causes to be forgotten is not touched again here.
        pressed = nullptr;
        if (wasPressed)
            wasPressed->SetHeld(false);
        if (wasPressed && wasPressed == top)
            wasPressed->Click();
    }
}

}  // namespace engine
