/*
 * Computes world matrices on demand from local position, turn and scale. Setters only mark the
 * object and its descendants as stale; World then rebuilds through the parent chain, and
 * WorldInverse builds on World.
 */
#include "engine/scene/Transform.h"

#include "engine/scene/GameObject.h"

namespace engine {

Transform* Transform::Parent() const {
    GameObject* p = owner ? owner->Parent() : nullptr;
    return p ? &p->GetTransform() : nullptr;
}

void Transform::MarkDirty() {
    // Both flags are needed, because World clears only `dirty`. A child's World also refreshes its
    // parent, so a stale parent has no fresh child.
    if (dirty && inverseDirty)
        return;  // descendants are already dirty too
    dirty = inverseDirty = true;
    if (!owner)
        return;
    for (auto& child : owner->Children())
        child->GetTransform().MarkDirty();
}

void Transform::SetLocalPosition(Vector3 p) {
    localPosition = p;
    MarkDirty();
}

void Transform::SetLocalEulerAngles(Vector3 e) {
    localEuler = e;
    MarkDirty();
}

void Transform::SetLocalScale(Vector3 s) {
    localScale = s;
    MarkDirty();
}

const Matrix& Transform::World() const {
    if (dirty) {
        Matrix local = Matrix::TRS(localPosition, localEuler, localScale);
        Transform* parent = Parent();
        world = parent ? parent->World() * local : local;
        dirty = false;
    }
    return world;
}

const Matrix& Transform::WorldInverse() const {
    if (inverseDirty || dirty) {
        worldInverse = World().Inverse();
        inverseDirty = false;
    }
    return worldInverse;
}

void Transform::SetPosition(Vector3 p) {
    Transform* parent = Parent();
    // Under an unturned, unscaled parent at x = 10, a world x of 12 becomes a local x of 2.
    SetLocalPosition(parent ? parent->WorldInverse().MultiplyPoint(p) : p);
}

// The sum is not wrapped: 200 under 200 gives 400.
float Transform::WorldRotationZ() const {
    float z = localEuler.z;
    for (Transform* p = Parent(); p; p = p->Parent())
        z += p->localEuler.z;
    return z;
}

Vector3 Transform::LossyScale() const {
    const Matrix& w = World();
    return {w.Column(0).Length(), w.Column(1).Length(), w.Column(2).Length()};
}

}  // namespace engine
