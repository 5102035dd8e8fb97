// Sphere and box colliders (boxes turn and scale with their object), the
// nearest-hit ray cast and sphere overlap tests. Only colliders that are enabled
// on active objects take part.
#pragma once

#include <vector>

#include "engine/math/Math.h"
#include "engine/render/Camera.h"
#include "engine/scene/Component.h"

namespace engine {

class Collider;

struct RaycastHit {
    Collider* collider = nullptr;
    float distance = 0;
    Vector3 point;
};

class Collider : public Component {
public:
    Vector3 center;

    /// Distance along the ray to the first surface point, or a negative value.
    virtual float Intersect(const Ray& ray) const = 0;
    virtual bool OverlapsSphere(Vector3 c, float r) const = 0;

private:
    void Registration(bool on) override;
};

class SphereCollider : public Collider {
public:
    float radius = 0.5f;
    float Intersect(const Ray& ray) const override;
    bool OverlapsSphere(Vector3 c, float r) const override;
    Vector3 WorldCenter() const;
    float WorldRadius() const;
};

class BoxCollider : public Collider {
public:
    Vector3 size{1, 1, 1};
    float Intersect(const Ray& ray) const override;
    bool OverlapsSphere(Vector3 c, float r) const override;
};

class Physics {
public:
    /// The nearest collider the ray enters within `maxDistance`. A collider that
    /// holds the ray's origin is not hit.
    static bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance = 1e30f);
    static bool CheckSphere(Vector3 center, float radius);
    static std::vector<Collider*> OverlapSphere(Vector3 center, float radius);
};

}  // namespace engine
