/*
 * Answers ray casts and sphere overlap tests by walking the engine's collider list from start to
 * end. Registration puts a collider into that list or takes it out, and the static queries leave
 * the geometry to each collider's Intersect or OverlapsSphere. World positions and scales come
 * from the object's Transform at the time of the call.
 */
#include "engine/scene/Physics.h"

#include <algorithm>
#include <cmath>

#include "engine/Engine.h"
#include "engine/scene/GameObject.h"

namespace engine {

void Collider::Registration(bool on) {
    if (on)
        Engine::Get().RegisterCollider(this);
    else
        Engine::Get().UnregisterCollider(this);
}

Vector3 SphereCollider::WorldCenter() const {
    return GetTransform().World().MultiplyPoint(center);
}

// The largest axis scale is used, so the shape stays a sphere under uneven scale: radius 0.5 with
// scale (1, 2, 1) gives 1.
float SphereCollider::WorldRadius() const {
    Vector3 s = GetTransform().LossyScale();
    return radius * std::max({std::fabs(s.x), std::fabs(s.y), std::fabs(s.z)});
}

// Takes the nearer root of the ray-sphere quadratic with a leading term of 1, so `ray.direction`
// must have unit length. From 5 units in front of a sphere of radius 1, cdist is 24, b is -5, disc
// is 1 and t is 4.
float SphereCollider::Intersect(const Ray& ray) const {
    Vector3 c = WorldCenter();
    float r = WorldRadius();
    Vector3 oc = ray.origin - c;
    float cdist = oc.Dot(oc) - r * r;
    if (cdist <= 0)
        return -1;  // origin inside
    float b = oc.Dot(ray.direction);
    float disc = b * b - cdist;
    if (disc < 0)
        return -1;
    float t = -b - std::sqrt(disc);
    return t >= 0 ? t : -1;
}

bool SphereCollider::OverlapsSphere(Vector3 c, float r) const {
    float rr = WorldRadius() + r;
    Vector3 d = WorldCenter() - c;
    return d.Dot(d) <= rr * rr;
}

float BoxCollider::Intersect(const Ray& ray) const {
    // Slab test in the box's own space; the ray parameter is the same in both spaces.
    const Matrix& inv = GetTransform().WorldInverse();
    Vector3 o = inv.MultiplyPoint(ray.origin) - center;
    Vector3 d = inv.MultiplyVector(ray.direction);
    float half[3] = {size.x * 0.5f, size.y * 0.5f, size.z * 0.5f};
    float oo[3] = {o.x, o.y, o.z};
    float dd[3] = {d.x, d.y, d.z};
    float tmin = -1e30f, tmax = 1e30f;
    for (int i = 0; i < 3; ++i) {
        // A ray parallel to these two faces would divide by almost zero; it either misses outright
        // or leaves the interval unchanged.
        if (std::fabs(dd[i]) < 1e-12f) {
            if (oo[i] < -half[i] || oo[i] > half[i])
                return -1;
            continue;
        }
        float inv_d = 1.0f / dd[i];
        float t1 = (-half[i] - oo[i]) * inv_d;
        float t2 = (half[i] - oo[i]) * inv_d;
        if (t1 > t2)
            std::swap(t1, t2);
        // With half size 1, origin -5 and direction 1, this axis gives 4 to 6. An empty overlap
        // means the ray leaves one slab before it enters another.
        tmin = std::max(tmin, t1);
        tmax = std::min(tmax, t2);
        if (tmin > tmax)
            return -1;
    }
    return tmin >= 0 ? tmin : -1;  // tmin < 0: the origin is inside
}

bool BoxCollider::OverlapsSphere(Vector3 c, float r) const {
    const Matrix& world = GetTransform().World();
    Vector3 local = GetTransform().WorldInverse().MultiplyPoint(c) - center;
    Vector3 half = size * 0.5f;
    Vector3 closest{std::clamp(local.x, -half.x, half.x), std::clamp(local.y, -half.y, half.y),
                    std::clamp(local.z, -half.z, half.z)};
    // Taken back to world space so that the distance and `r` are in the same units.
    Vector3 d = world.MultiplyPoint(closest + center) - c;
    return d.Dot(d) <= r * r;
}

bool Physics::Raycast(const Ray& ray, RaycastHit& hit, float maxDistance) {
    hit = {};
    float best = maxDistance;
    for (Collider* c : Engine::Get().Colliders()) {
        if (!c)
            continue;
        float t = c->Intersect(ray);
        // A hit at exactly `maxDistance` counts, and of two equal distances the later collider
        // wins.
        if (t >= 0 && t <= best) {
            best = t;
            hit.collider = c;
        }
    }
    if (!hit.collider)
        return false;
    hit.distance = best;
    hit.point = ray.GetPoint(best);
    return true;
}

bool Physics::CheckSphere(Vector3 center, float radius) {
    for (Collider* c : Engine::Get().Colliders())
        if (c && c->OverlapsSphere(center, radius))
            return true;
    return false;
}

std::vector<Collider*> Physics::OverlapSphere(Vector3 center, float radius) {
    std::vector<Collider*> out;
    for (Collider* c : Engine::Get().Colliders())
        if (c && c->OverlapsSphere(center, radius))
            out.push_back(c);
    return out;
}

}  // namespace engine
