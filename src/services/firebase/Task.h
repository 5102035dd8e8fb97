// The result of an asynchronous Firebase operation. The operation completes it
// on whatever thread did the work; a continuation either runs right there
// (ContinueWith) or is handed to the main-thread dispatcher
// (ContinueWithOnMainThread), which is how results reach game state.
#pragma once

#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

#include "engine/platform/MainThreadDispatcher.h"

namespace firebase {

template <class T>
class Task {
public:
    using Continuation = std::function<void(const Task&)>;

    Task() : state(std::make_shared<State>()) {}

    /// Completes with a value; later calls are ignored.
    void Complete(T value) { Finish(std::move(value), ""); }
    /// Completes as failed, with the reason (the value stays default).
    void Fail(std::string error) { Finish(T{}, error.empty() ? "failed" : std::move(error)); }

    /// The value; only meaningful once completed.
    T Result() const {
        std::lock_guard<std::mutex> lock(state->mutex);
        return state->value;
    }
    std::string Error() const {
        std::lock_guard<std::mutex> lock(state->mutex);
        return state->error;
    }

    /// Runs `next` on the completing thread (or at once if already complete).
    void ContinueWith(Continuation next) const {
        std::unique_lock<std::mutex> lock(state->mutex);
        if (!state->done) {
            state->continuations.push_back(std::move(next));
            return;
        }
        lock.unlock();
        next(*this);
    }
    /// Queues `next` on the main thread once complete.
    void ContinueWithOnMainThread(Continuation next) const {
        ContinueWith([next = std::move(next)](const Task& done) {
            engine::MainThreadDispatcher::Enqueue([next, done] { next(done); });
        });
    }

private:
    struct State {
        mutable std::mutex mutex;
        bool done = false;
        T value{};
        std::string error;
        std::vector<Continuation> continuations;
    };

    void Finish(T value, std::string error) {
        std::vector<Continuation> run;
        {
            std::lock_guard<std::mutex> lock(state->mutex);
            if (state->done)
                return;
            state->done = true;
            state->value = std::move(value);
            state->error = std::move(error);
            run.swap(state->continuations);
        }
        for (auto& next : run)
            next(*this);
    }

    std::shared_ptr<State> state;
};

}  // namespace firebase
