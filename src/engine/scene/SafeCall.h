// Runs one component hook (Awake, Update, an Invoke, ...) so that an exception
// it throws is written to the log with the hook and the object's name instead
// of escaping the frame.
#pragma once

#include <exception>
#include <string>

#include "engine/platform/Log.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"

namespace engine {

/// Calls `f`, logging instead of letting an exception escape.
template <class F>
void CallSafely(Component* c, const char* hook, F&& f) {
    try {
        f();
    } catch (const std::exception& e) {
        Log::Error("Exception in " + c->TypeName() + "." + hook + " on '" + c->GetGameObject()->Name() +
                   "': " + e.what());
    } catch (...) {
        Log::Error("Unknown exception in " + c->TypeName() + "." + hook + " on '" +
                   c->GetGameObject()->Name() + "'");
    }
}

}  // namespace engine
