// Orthographic camera. By default a scene's camera stands at z = -10 looking
// along +z with y up; screen points are pixels from the bottom left.
#pragma once

#include "engine/math/Math.h"
#include "engine/scene/Component.h"

namespace engine {

struct Ray {
    Vector3 origin;
    Vector3 direction;  // unit length
    Vector3 GetPoint(float distance) const { return origin + direction * distance; }
};

class Camera : public Component {
public:
    /// Half the visible world height.
    float orthographicSize = 5.0f;
    Color backgroundColor = Color::Hex(0x1d2b53);

    float Aspect() const;
    /// Screen pixel (x, y) and a depth along the forward axis to a world point.
    Vector3 ScreenToWorldPoint(Vector3 screen) const;
    Vector3 WorldToScreenPoint(Vector3 world) const;
    /// World units per screen pixel.
    float WorldPerPixel() const;

    /// The first enabled camera of the active scene (or of the long-lived objects).
    static Camera* Main();

private:
    void Registration(bool on) override;
};

}  // namespace engine
