/*
 * Converts between screen pixels and world points for an orthographic view, and keeps the engine's
 * camera registration in step with the component. Both conversions scale by WorldPerPixel and
 * measure from the screen centre along the transform's axes, so a change to one needs its mirror
 * in the other.
 */
#include "engine/render/Camera.h"

#include "engine/Engine.h"
#include "engine/scene/GameObject.h"

namespace engine {

void Camera::Registration(bool on) {
    if (on)
        Engine::Get().RegisterCamera(this);
    else
        Engine::Get().UnregisterCamera(this);
}

Camera* Camera::Main() {
    return Engine::Get().MainCamera();
}

float Camera::Aspect() const {
    auto& e = Engine::Get();
    int h = e.ScreenHeight();
    return h > 0 ? static_cast<float>(e.ScreenWidth()) / static_cast<float>(h) : 1.0f;
}

float Camera::WorldPerPixel() const {
    int h = Engine::Get().ScreenHeight();
    // Size 5 on a screen 1000 pixels high gives 2 * 5 / 1000 = 0.01 units per pixel.
    return h > 0 ? 2.0f * orthographicSize / static_cast<float>(h) : 0.0f;
}

Vector3 Camera::ScreenToWorldPoint(Vector3 s) const {
    auto& e = Engine::Get();
    const Transform& t = GetTransform();
    float halfW = static_cast<float>(e.ScreenWidth()) * 0.5f;
    float halfH = static_cast<float>(e.ScreenHeight()) * 0.5f;
    float k = WorldPerPixel();
    return t.Position() + t.Right() * ((s.x - halfW) * k) + t.Up() * ((s.y - halfH) * k) + t.Forward() * s.z;
}

Vector3 Camera::WorldToScreenPoint(Vector3 w) const {
    auto& e = Engine::Get();
    const Transform& t = GetTransform();
    Vector3 d = w - t.Position();
    float k = WorldPerPixel();
    // A screen without height gives a scale of 0, which the divisions below could not take.
    if (k <= 0)
        return {};
    return {d.Dot(t.Right()) / k + static_cast<float>(e.ScreenWidth()) * 0.5f,
            d.Dot(t.Up()) / k + static_cast<float>(e.ScreenHeight()) * 0.5f, d.Dot(t.Forward())};
}

}  // namespace engine
