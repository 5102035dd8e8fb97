// An event of an ad SDK object. Handlers are added with +=, as the networks'
// own SDKs take them, and the SDK raises the event on whatever thread its
// network answers on. Adding (main thread) and raising (network thread) meet
// here, so the handler list is guarded inside the SDK layer; handlers run
// outside the guard, so one may add another or raise a second event.
#pragma once

#include <cstddef>
#include <functional>
#include <mutex>
#include <vector>

namespace ads::sdk {

template <class... Args>
class SdkEvent {
public:
    using Handler = std::function<void(Args...)>;

    SdkEvent& operator+=(Handler handler) {
        std::lock_guard lock(mutex);
        handlers.push_back(std::move(handler));
        return *this;
    }

    /// Calls every handler added so far, in the order they were added.
    void Raise(Args... args) const {
        std::vector<Handler> now;
        {
            std::lock_guard lock(mutex);
            now = handlers;
        }
        for (auto& h : now)
            if (h)
                h(args...);
    }

    std::size_t HandlerCount() const {
        std::lock_guard lock(mutex);
        return handlers.size();
    }

    /// Drops every handler (the SDK does this when its object is destroyed).
    void Clear() {
        std::lock_guard lock(mutex);
        handlers.clear();
    }

private:
    mutable std::mutex mutex;
    std::vector<Handler> handlers;
};

}  // namespace ads::sdk
