/*
 * Scales and places a canvas before the main camera, and gives buttons their hit test, click and
 * pressed tint. ScaleFactor gives screen pixels per reference pixel; VisibleSize divides the
 * screen by it, and Layout multiplies it by the camera's world units per pixel, so one local unit
 * of the canvas spans one reference pixel.
 */
#include "engine/render/Canvas.h"

#include <cmath>

#include "engine/Engine.h"
#include "engine/platform/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/Rendering.h"
#include "engine/scene/GameObject.h"

namespace engine {

float Canvas::ScaleFactor() const {
    auto& e = Engine::Get();
    float sw = static_cast<float>(e.ScreenWidth()), sh = static_cast<float>(e.ScreenHeight());
    if (sw <= 0 || sh <= 0 || referenceResolution.x <= 0 || referenceResolution.y <= 0)
        return 1;
    // Mixing logarithms lets opposite ratios cancel: at twice the reference width and half its
    // height, 1 and -1 mix evenly to 0, a factor of 1, where averaging the ratios would give 1.25.
    float lw = std::log2(sw / referenceResolution.x), lh = std::log2(sh / referenceResolution.y);
    return std::exp2(Lerp(lw, lh, Clamp01(matchWidthOrHeight)));
}

Vector2 Canvas::VisibleSize() const {
    auto& e = Engine::Get();
    float f = ScaleFactor();
    return {static_cast<float>(e.ScreenWidth()) / f, static_cast<float>(e.ScreenHeight()) / f};
}

void Canvas::Layout() {
    Camera* cam = Camera::Main();
    if (!cam)
        return;
    float unit = cam->WorldPerPixel() * ScaleFactor();
    Transform& t = GetTransform();
    const Transform& ct = cam->GetTransform();
    t.SetPosition(ct.Position() + ct.Forward() * planeDistance);
    t.SetLocalScale({unit, unit, 1});
}

bool Button::Contains(Vector3 world) const {
    Vector3 local = GetTransform().WorldInverse().MultiplyPoint(world);
    float hx = size.x * 0.5f, hy = size.y * 0.5f;
    if (!round)
        return std::fabs(local.x) <= hx && std::fabs(local.y) <= hy;
    if (hx <= 0 || hy <= 0)
        return false;
    float nx = local.x / hx, ny = local.y / hy;
    // A point at 0.8 of both half sizes gives 0.64 + 0.64 = 1.28, so it misses the ellipse
    // although the rectangle holds it.
    return nx * nx + ny * ny <= 1.0f;
}

void Button::Click() {
    // Copy first: a listener may load a scene or change the listeners.
    auto listeners = onClick;
    for (auto& f : listeners) {
        try {
            f();
        } catch (const std::exception& e) {
            Log::Error("Exception in a click of '" + GetGameObject()->Name() + "': " + e.what());
        }
    }
}

void Button::SetHeld(bool on) {
    // A repeated press must stop here, or the darkened colour would be saved as the one to
    // restore.
    if (held == on)
        return;
    held = on;
    GameObject* go = GetGameObject();
    auto tint = [&](Color& c) {
        if (on) {
            savedTint = c;
            c = c * pressedTint;
        } else {
            c = savedTint;
        }
    };
    if (auto sr = go->GetComponent<SpriteRenderer>())
        tint(sr->color);
    else if (auto im = go->GetComponent<Image>())
        tint(im->color);
}

}  // namespace engine
