// The delayed calls of components, made once their game time has come.
#include "engine/TimerQueue.h"

#include <algorithm>

#include "engine/SafeCall.h"

namespace engine {

void TimerQueue::Add(Component* owner, std::function<void()> fn, double due, double every, std::string name) {
    timers.push_back({owner, std::move(fn), due, every, std::move(name)});
}

void TimerQueue::Cancel(const Component* owner, const std::string* name) {
    for (auto& t : timers)
        if (t.owner == owner && (!name || t.name == *name))
            t.dead = true;
}

bool TimerQueue::Has(const Component* owner, const std::string& name) const {
    return std::any_of(timers.begin(), timers.end(),
                       [&](auto& t) { return !t.dead && t.owner == owner && t.name == name; });
}

void TimerQueue::RunDue(double now) {
    // Calls due within a microsecond count as due, so that float delays land on their frame.
    constexpr double eps = 1e-6;
    std::size_t n = timers.size();
    for (std::size_t i = 0; i < n; ++i) {
        if (timers[i].dead || now + eps < timers[i].due)
            continue;
        // Copy the call: it may add timers and move the vector.
        auto fn = timers[i].fn;
        Component* owner = timers[i].owner;
        if (timers[i].every > 0)
            timers[i].due += timers[i].every;
        else
            timers[i].dead = true;
        CallSafely(owner, "Invoke", [&] { fn(); });
    }
}

void TimerQueue::Compact() {
    timers.erase(std::remove_if(timers.begin(), timers.end(), [](auto& t) { return t.dead; }), timers.end());
}

}  // namespace engine
