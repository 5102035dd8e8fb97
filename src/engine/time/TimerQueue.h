// Delayed and repeating calls of components (Invoke, InvokeRepeating), due in
// scaled game time. A call may add or cancel calls while it runs.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/time/OwnerIndex.h"

namespace engine {

class Component;

class TimerQueue {
public:
    /// Calls `fn` at game time `due`, then every `every` seconds when that is positive.
    void Add(Component* owner, std::function<void()> fn, double due, double every, std::string name);
    /// Cancels the calls of `owner`: all of them, or those named `*name`.
    void Cancel(const Component* owner, const std::string* name);
    bool Has(const Component* owner, const std::string& name) const;
    /// Makes the calls that are due at game time `now` (those added meanwhile wait).
    void RunDue(double now);
    /// Drops finished and cancelled calls (between frames).
    void Compact();

private:
    struct Timer {
        Component* owner;
        std::function<void()> fn;
        double due;
        double every;
        std::string name;
        bool dead = false;
    };
    std::vector<std::unique_ptr<Timer>> timers;
    OwnerIndex<Timer> byOwner;
};

}  // namespace engine
