/*
 * Swaps a sprite's shared material for a faded copy on press and for an unfaded copy on release;
 * one press must end before the next begins.
 */
#include "common/MaterialPressLook.h"

#include "engine/scene/GameObject.h"

namespace common {

void MaterialPressLook::AnimateButton(engine::GameObject* btn, int onOff) {
    auto* sprite = btn ? btn->GetComponent<engine::SpriteRenderer>() : nullptr;
    if (!sprite)
        return;
    if (onOff == 1) {
        if (!sprite->sharedMaterial)
            return;
        save = std::make_shared<engine::Material>(*sprite->sharedMaterial);
        // A separate copy keeps the fade off other sprites that share the material.
        auto faded = std::make_shared<engine::Material>(*sprite->sharedMaterial);
        faded->color.a = kPressedAlpha;
        sprite->sharedMaterial = faded;
    } else if (save) {
        sprite->sharedMaterial = save;
    }
}

}  // namespace common
