// The delayed calls of components, made once their game time has come.
#include "engine/time/TimerQueue.h"

#include <algorithm>

#include "engine/scene/SafeCall.h"

namespace engine {

void TimerQueue::Add(Component* owner, std::function<void()> fn, double due, double every, std::string name) {
    timers.push_back(std::make_unique<Timer>(Timer{owner, std::move(fn), due, every, std::move(name)}));
    byOwner.Add(owner, timers.back().get());
}

void TimerQueue::Cancel(const Component* owner, const std::string* name) {
    for (Timer* t : byOwner.Of(owner))
        if (!name || t->name == *name)
            t->dead = true;
}

bool TimerQueue::Has(const Component* owner, const std::string& name) const {
    const auto& mine = byOwner.Of(owner);
    return std::any_of(mine.begin(), mine.end(), [&](Timer* t) { return !t->dead && t->name == name; });
}

void TimerQueue::RunDue(double now) {
    // Calls due within a microsecond count as due, so that float delays land on their frame.
    constexpr double eps = 1e-6;
    std::size_t n = timers.size();
    for (std::size_t i = 0; i < n; ++i) {
        // The timer stays where it is until Compact, even if its call adds or cancels timers.
        Timer& t = *timers[i];
        if (t.dead || now + eps < t.due)
            continue;
        if (t.every > 0)
            t.due += t.every;
        else
            t.dead = true;
        CallSafely(t.owner, "Invoke", [&] { t.fn(); });
    }
}

void TimerQueue::Compact() {
    auto gone = [](const std::unique_ptr<Timer>& t) { return t->dead; };
    for (auto& t : timers)
        if (gone(t))
            byOwner.Remove(t->owner, t.get());
    timers.erase(std::remove_if(timers.begin(), timers.end(), gone), timers.end());
}

}  // namespace engine
