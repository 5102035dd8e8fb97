// Base of all behaviour attached to a game object. The engine calls the hooks;
// overriding one never requires calling the base version.
//
// Hook order for an object that starts active: Awake, OnEnable (both when the
// scene is built or the component is added), Start (before its first Update),
// Update every frame, OnDisable when it or its object is switched off, OnDestroy
// when it goes away. Routines and delayed calls of a component stop when it is
// disabled or destroyed.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <variant>

#include "engine/scene/ObjectPool.h"
#include "engine/time/Routine.h"

namespace engine {

class GameObject;
class Transform;

/// The argument of a named message.
using MessageArg = std::variant<std::monostate, int, float, std::string>;

/// Identifies one started routine, for StopCoroutine.
struct RoutineId {
    long value = 0;
    explicit operator bool() const { return value != 0; }
};

class Component : public PooledStorage {
public:
    virtual ~Component() = default;

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    /// The base one does nothing, and the engine stops calling it once it has seen that.
    virtual void Update();
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationFocus(bool /*focused*/) {}

    GameObject* GetGameObject() const { return gameObject; }
    Transform& GetTransform() const;
    bool Enabled() const { return enabled; }
    void SetEnabled(bool on);
    /// Enabled, and its object active in the hierarchy.
    bool IsActiveAndEnabled() const;

    /// Starts a routine: it runs at once up to its first wait, then once per frame.
    RoutineId StartCoroutine(Routine routine, std::string name = "routine");
    void StopCoroutine(RoutineId id);
    void StopAllCoroutines();

    /// Calls `action` after `delay` seconds of scaled time.
    void Invoke(std::function<void()> action, float delay, std::string name = "");
    /// Calls `action` after `first` seconds, then every `every` seconds.
    void InvokeRepeating(std::function<void()> action, float first, float every, std::string name = "");
    void CancelInvoke();
    void CancelInvoke(const std::string& name);
    bool IsInvoking(const std::string& name) const;

    /// Registers a handler for messages sent to this object by name.
    void OnMessage(const std::string& name, std::function<void(const MessageArg&)> handler);
    bool HandlesMessage(const std::string& name) const { return handlers.count(name) > 0; }
    void HandleMessage(const std::string& name, const MessageArg& arg);

    /// Readable type name for log lines.
    std::string TypeName() const;

private:
    friend class GameObject;
    friend class Engine;
    template <class T>
    friend class TrackedList;
    /// Engine-side bookkeeping when the component starts or stops counting
    /// (colliders, cameras); separate from the game hooks.
    virtual void Registration(bool /*on*/) {}

    GameObject* gameObject = nullptr;
    bool enabled = true;
    bool awoken = false;
    bool started = false;
    bool enableNotified = false;  // OnEnable called and OnDisable not yet
    bool baseUpdate = false;      // Update is the base one: nothing to call each frame
    bool hadRoutine = false;      // a routine was started: stopping it must look it up
    bool hadTimer = false;        // a delayed call was made: cancelling it must look it up
    std::size_t registryIndex = static_cast<std::size_t>(-1);
    std::size_t trackedIndex = static_cast<std::size_t>(-1);  // place in the engine list of its kind
    std::map<std::string, std::function<void(const MessageArg&)>> handlers;
};

}  // namespace engine
