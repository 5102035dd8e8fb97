/*
 * Forwards what a component asks for to the engine, which holds the routines and timers and files
 * them under the component's `this` pointer. Starting a routine or a delayed call also sets a flag
 * that is never cleared here, so it means "had one once", not "has one now". Named messages stay
 * local: handlers sit in a map and run directly from HandleMessage.
 */
#include "engine/scene/Component.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <typeinfo>

#include "engine/Engine.h"
#include "engine/platform/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"

namespace engine {

Transform& Component::GetTransform() const {
    return gameObject->GetTransform();
}

void Component::SetEnabled(bool on) {
    if (enabled == on)
        return;
    enabled = on;
    Engine::Get().ComponentEnabledChanged(this);
}

bool Component::IsActiveAndEnabled() const {
    return enabled && gameObject && gameObject->ActiveInHierarchy() && !gameObject->PendingDestroy();
}

void Component::Update() {
    // Reached when a class does not override Update, or when its override calls up to it; both set
    // the flag.
    baseUpdate = true;
}

RoutineId Component::StartCoroutine(Routine routine, std::string name) {
    hadRoutine = true;
    return Engine::Get().Routines().Start(this, std::move(routine), std::move(name));
}

void Component::StopCoroutine(RoutineId id) {
    Engine::Get().Routines().Stop(this, id);
}
void Component::StopAllCoroutines() {
    Engine::Get().Routines().StopAll(this);
}

void Component::Invoke(std::function<void()> action, float delay, std::string name) {
    hadTimer = true;
    // The due time is absolute: a delay of 0.5 asked for at 10 s is due at 10.5. The 0 is the
    // repeat interval, meaning once.
    Engine::Get().Timers().Add(this, std::move(action), Time::TimeAsDouble() + delay, 0, std::move(name));
}

void Component::InvokeRepeating(std::function<void()> action, float first, float every, std::string name) {
    hadTimer = true;
    // An interval of zero or less becomes 0.0001, because 0 would mean a single call.
    Engine::Get().Timers().Add(this, std::move(action), Time::TimeAsDouble() + first,
                               every > 0 ? every : 0.0001f, std::move(name));
}

void Component::CancelInvoke() {
    Engine::Get().Timers().Cancel(this, nullptr);
}
void Component::CancelInvoke(const std::string& name) {
    Engine::Get().Timers().Cancel(this, &name);
}
bool Component::IsInvoking(const std::string& name) const {
    return Engine::Get().Timers().Has(this, name);
}

void Component::OnMessage(const std::string& name, std::function<void(const MessageArg&)> handler) {
    // A second handler under the same name replaces the first.
    handlers[name] = std::move(handler);
}

void Component::HandleMessage(const std::string& name, const MessageArg& arg) {
    auto it = handlers.find(name);
    if (it == handlers.end())
        return;
    // A standard exception ends here, so the sender's loop still reaches the object's other
    // components.
    try {
        it->second(arg);
    } catch (const std::exception& e) {
        Log::Error("Exception in message '" + name + "' of " + TypeName() + ": " + e.what());
    }
}

std::string Component::TypeName() const {
    const char* mangled = typeid(*this).name();
    int status = 0;
    // The demangled text is allocated with malloc, hence std::free as the deleter.
    std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(mangled, nullptr, nullptr, &status),
                                                     std::free);
    std::string name = status == 0 && demangled ? demangled.get() : mangled;
    // Drops the namespace: "engine::AudioSource" becomes "AudioSource".
    auto colon = name.rfind("::");
    return colon == std::string::npos ? name : name.substr(colon + 2);
}

}  // namespace engine
