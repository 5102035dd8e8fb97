/*
 * Sizes the picture from the main camera's orthographic size and its own aspect, and passes any
 * new width and height on to a box collider on the same object, whose depth is kept.
 */
#include "common/BackdropCover.h"

#include "engine/render/Camera.h"
#include "engine/render/Rendering.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Physics.h"

namespace kit {

void BackdropCover::Cover() {
    engine::Camera* camera = engine::Camera::Main();
    auto* picture = GetGameObject()->GetComponent<engine::SpriteRenderer>();
    if (!camera || !picture)
        return;
    Vector2 size = CoverSize(camera->orthographicSize, aspect);
    if (size == picture->size)
        return;
    picture->size = size;
    if (auto* collider = GetGameObject()->GetComponent<engine::BoxCollider>())
        collider->size = {size.x, size.y, collider->size.z};
}

// A backdrop without an object gives null, so callers must expect it.
BackdropCover* KeepCovering(const Backdrop& backdrop) {
    return backdrop.object ? backdrop.object->AddComponent<BackdropCover>() : nullptr;
}

}  // namespace kit
