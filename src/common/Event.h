// A list of listeners called in the order they subscribed, as the game's
// C#-style events are used: subscribe a handler, raise with arguments,
// unsubscribe by the id subscribing returned. Main thread only.
#pragma once

#include <functional>
#include <utility>
#include <vector>

namespace common {

template <class... Args>
class Event {
public:
    using Handler = std::function<void(Args...)>;

    int Subscribe(Handler handler) {
        listeners.emplace_back(++lastId, std::move(handler));
        return lastId;
    }
    void Unsubscribe(int id) {
        std::erase_if(listeners, [id](const auto& l) { return l.first == id; });
    }
    /// Calls every listener; a listener added or removed meanwhile counts from the next raise.
    void Invoke(Args... args) const {
        auto copy = listeners;
        for (auto& [id, handler] : copy)
            handler(args...);
    }
    std::size_t Count() const { return listeners.size(); }

private:
    std::vector<std::pair<int, Handler>> listeners;
    int lastId = 0;
};

}  // namespace common
