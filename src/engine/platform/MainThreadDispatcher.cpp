/*
 * Holds a mutex-guarded list of callbacks that Enqueue fills and Drain runs in queue order on the
 * thread that calls it.
 */
#include "engine/platform/MainThreadDispatcher.h"

#include <exception>

#include "engine/platform/Log.h"

namespace engine {
namespace {
std::mutex queueMutex;
std::vector<std::function<void()>> queue;
}  // namespace

void MainThreadDispatcher::Enqueue(std::function<void()> action) {
    std::lock_guard lock(queueMutex);
    queue.push_back(std::move(action));
}

void MainThreadDispatcher::Drain() {
    std::vector<std::function<void()>> work;
    {
        std::lock_guard lock(queueMutex);
        // Swapping the list out lets the actions run without the lock, so one may itself call
        // Enqueue; what it adds waits for the next Drain.
        work.swap(queue);
    }
    for (auto& action : work) {
        // One action that throws must not stop those behind it, which have already left the queue.
        try {
            action();
        } catch (const std::exception& e) {
            Log::Error(std::string("Exception in a queued main-thread action: ") + e.what());
        } catch (...) {
            Log::Error("Unknown exception in a queued main-thread action");
        }
    }
}

std::size_t MainThreadDispatcher::Pending() {
    std::lock_guard lock(queueMutex);
    return queue.size();
}

void MainThreadDispatcher::Clear() {
    std::lock_guard lock(queueMutex);
    queue.clear();
}

}  // namespace engine
