// Position, turn and scale of an object relative to its parent, with the world
// matrix cached until something along the parent chain changes.
#pragma once

#include "engine/math/Math.h"

namespace engine {

class GameObject;

class Transform {
public:
    explicit Transform(GameObject* owner) : owner(owner) {}

    Vector3 LocalPosition() const { return localPosition; }
    Vector3 LocalEulerAngles() const { return localEuler; }
    Vector3 LocalScale() const { return localScale; }
    void SetLocalPosition(Vector3 p);
    void SetLocalEulerAngles(Vector3 e);
    void SetLocalScale(Vector3 s);

    /// World position; setting it keeps the parent and adjusts the local position.
    Vector3 Position() const { return World().t; }
    void SetPosition(Vector3 world);
    /// Turn about z in world space (sum along the parent chain), in degrees.
    float WorldRotationZ() const;
    /// Length of the world x and y axes (scale as seen on screen).
    Vector3 LossyScale() const;

    const Matrix& World() const;
    const Matrix& WorldInverse() const;
    Vector3 Right() const { return World().Column(0).Normalized(); }
    Vector3 Up() const { return World().Column(1).Normalized(); }
    Vector3 Forward() const { return World().Column(2).Normalized(); }

    GameObject* Owner() const { return owner; }
    Transform* Parent() const;
    /// Marks this and every descendant for recomputation.
    void MarkDirty();

private:
    GameObject* owner;
    Vector3 localPosition;
    Vector3 localEuler;
    Vector3 localScale{1, 1, 1};
    mutable Matrix world;
    mutable Matrix worldInverse;
    mutable bool dirty = true;
    mutable bool inverseDirty = true;
};

}  // namespace engine
