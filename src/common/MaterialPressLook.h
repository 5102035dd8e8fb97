// The older menus' press look: while a button is held its sprite draws with a
// copy of its material at alpha 0.8, and on release it gets the kept material
// back. One record per scene controller, since only one button is held at once.
#pragma once

#include <memory>

#include "engine/render/Rendering.h"

namespace engine {
class GameObject;
}

namespace common {

struct MaterialPressLook {
    static constexpr float kPressedAlpha = 0.8f;
    /// The material kept while a button is pressed.
    std::shared_ptr<engine::Material> save;

    /// `onOff` 1: keep the object's material and give it a faded copy; any other value: give it back.
    void AnimateButton(engine::GameObject* btn, int onOff);
};

}  // namespace common
