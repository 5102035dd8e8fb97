// Turns the primary pointer into button presses and clicks: a press holds the
// topmost button under the pointer, and a release on that same button clicks
// it. "Topmost" is the order the buttons are drawn in: sorting layer, then
// order in layer, then nearness to the camera.
#pragma once

#include "engine/scene/TrackedList.h"

namespace engine {

class Button;
class Camera;
class Component;
class InputState;

class UiPicker {
public:
    /// Adds an enabled button to those the pointer can press, or removes it.
    void Track(Button* button, bool on);
    /// Presses, releases and clicks for this frame's pointer input.
    void Process(const InputState& input, const Camera* camera);
    /// Forgets the held button when it is `component` (disabled or destroyed).
    void Forget(const Component* component);
    /// Forgets the held button (a new scene starts).
    void Reset() { pressed = nullptr; }
    /// Closes the holes left by removed buttons (between frames).
    void Compact();

private:
    Button* TopButtonAt(const InputState& input, const Camera& camera) const;

    TrackedList<Button> buttons;
    Button* pressed = nullptr;
};

}  // namespace engine
