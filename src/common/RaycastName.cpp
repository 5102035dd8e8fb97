/*
 * Turns a screen point or the pointer's position into the name of the first object hit. All four
 * functions end in the one that takes a camera and a point, where a missing camera or a miss gives
 * an empty string.
 */
#include "common/RaycastName.h"

#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Physics.h"

namespace common {

std::string RaycastFunct(engine::Vector2 screenPoint) {
    return RaycastFunct(engine::Camera::Main(), screenPoint);
}

std::string RaycastFunct(const engine::Camera* cam, engine::Vector2 screenPoint) {
    if (!cam)
        return {};
    // The ray starts at the pick depth, so colliders nearer the camera than that lie behind it.
    engine::Vector3 origin = cam->ScreenToWorldPoint({screenPoint.x, screenPoint.y, kPickDepth});
    engine::Ray ray{origin, cam->GetTransform().Forward()};
    engine::RaycastHit hit;
    if (!engine::Physics::Raycast(ray, hit, kPickDistance))
        return {};
    return hit.collider->GetGameObject()->Name();
}

std::string NameUnderPointer() {
    return NameUnderPointer(engine::Camera::Main());
}

std::string NameUnderPointer(const engine::Camera* camera) {
    engine::Vector3 m = engine::Input::MousePosition();
    return RaycastFunct(camera, {m.x, m.y});
}

}  // namespace common
