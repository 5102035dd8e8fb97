#include "common/RaycastName.h"

#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/Physics.h"

namespace common {

std::string RaycastFunct(engine::Vector2 screenPoint) {
    return RaycastFunct(engine::Camera::Main(), screenPoint);
}

std::string RaycastFunct(const engine::Camera* cam, engine::Vector2 screenPoint) {
    if (!cam)
        return {};
    engine::Vector3 origin = cam->ScreenToWorldPoint({screenPoint.x, screenPoint.y, kPickDepth});
    engine::Ray ray{origin, cam->GetTransform().Forward()};
    engine::RaycastHit hit;
    if (!engine::Physics::Raycast(ray, hit, kPickDistance))
        return {};
    return hit.collider->GetGameObject()->Name();
}

}  // namespace common
