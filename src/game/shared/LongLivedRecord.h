// A record that lives as long as the run: kept in a component on a named
// long-lived object, created on first use, so it survives every scene change
// and goes with the engine (each test's engine starts with a fresh one).
#pragma once

#include "engine/Engine.h"
#include "engine/scene/GameObject.h"

namespace shared {

/// The component `Owner` on the long-lived object `objectName`, created when missing.
template <class Owner>
Owner& LongLivedOwner(engine::Engine& engine, const char* objectName) {
    engine::Scene& longLived = engine.LongLived();
    engine::GameObject* object = longLived.FindAny(objectName);
    if (!object)
        object = longLived.CreateObject(objectName);
    auto* owner = object->GetComponent<Owner>();
    if (!owner)
        owner = object->AddComponent<Owner>();
    return *owner;
}

}  // namespace shared
