// The one way other threads reach game state: they queue work here and the
// engine runs it at the start of the next frame, on the main thread.
#pragma once

#include <functional>
#include <mutex>
#include <vector>

namespace engine {

class MainThreadDispatcher {
public:
    /// Queues an action; safe from any thread.
    static void Enqueue(std::function<void()> action);
    /// Runs everything queued so far, in order (called by the engine each frame).
    static void Drain();
    static std::size_t Pending();
    static void Clear();
};

}  // namespace engine
