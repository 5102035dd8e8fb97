// Timed sequences as C++20 coroutines. A routine awaits waits in scaled or real
// seconds, the next frame, a condition, or another routine (which then runs as
// part of it). The engine steps every running routine once per frame; every
// wait lasts at least until the next frame.
//
//     Routine Countdown() {
//         co_await WaitForSeconds(1.0f);
//         sound->Play();
//     }
#pragma once

#include <exception>
#include <functional>
#include <string>
#include <utility>
#include "engine/time/Coroutine.h"

namespace engine {

struct WaitForSeconds {
    explicit WaitForSeconds(float s) : seconds(s) {}
    float seconds;
};
struct WaitForSecondsRealtime {
    explicit WaitForSecondsRealtime(float s) : seconds(s) {}
    float seconds;
};
struct NextFrame {};
struct WaitForFixedUpdate {};
struct WaitUntil {
    explicit WaitUntil(std::function<bool()> p) : predicate(std::move(p)) {}
    std::function<bool()> predicate;
};

class Routine;

namespace detail {

enum class WaitKind { None, Scaled, Realtime, Frame, Until };

struct RoutinePromise {
    WaitKind kind = WaitKind::None;
    double until = 0;
    long frame = 0;
    std::function<bool()> predicate;
    coro::coroutine_handle<RoutinePromise> child;
    coro::coroutine_handle<RoutinePromise> parent;
    std::exception_ptr error;

    Routine get_return_object() noexcept;
    coro::suspend_always initial_suspend() noexcept { return {}; }
    struct FinalAwaiter {
        bool await_ready() noexcept { return false; }
        coro::coroutine_handle<> await_suspend(coro::coroutine_handle<RoutinePromise> h) noexcept {
            auto parent = h.promise().parent;
            if (parent)
                return parent;
            return coro::noop_coroutine();
        }
        void await_resume() noexcept {}
    };
    FinalAwaiter final_suspend() noexcept { return {}; }
    void return_void() noexcept {}
    void unhandled_exception() noexcept { error = std::current_exception(); }

    struct WaitAwaiter {
        bool await_ready() noexcept { return false; }
        void await_suspend(coro::coroutine_handle<>) noexcept {}
        void await_resume() noexcept {}
    };
    WaitAwaiter await_transform(WaitForSeconds w);
    WaitAwaiter await_transform(WaitForSecondsRealtime w);
    WaitAwaiter await_transform(NextFrame);
    WaitAwaiter await_transform(WaitForFixedUpdate);
    WaitAwaiter await_transform(WaitUntil w);

    struct ChildAwaiter {
        coro::coroutine_handle<RoutinePromise> childHandle;
        Routine* owner;  // keeps the child frame alive while awaited
        bool await_ready() noexcept { return !childHandle || childHandle.done(); }
        coro::coroutine_handle<> await_suspend(coro::coroutine_handle<RoutinePromise> parent) noexcept {
            parent.promise().child = childHandle;
            childHandle.promise().parent = parent;
            return childHandle;  // the awaited routine starts at once
        }
        void await_resume();
    };
    ChildAwaiter await_transform(Routine&& child);
    ChildAwaiter await_transform(Routine& child);

    /// True when the routine's current wait is over.
    bool Ready() const;
};

}  // namespace detail

/// Owns one coroutine frame. Move-only.
class Routine {
public:
    using promise_type = detail::RoutinePromise;
    using Handle = coro::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle h) : handle(h) {}
    Routine(Routine&& o) noexcept : handle(std::exchange(o.handle, {})) {}
    Routine& operator=(Routine&& o) noexcept {
        if (this != &o) {
            Reset();
            handle = std::exchange(o.handle, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() { Reset(); }

    bool Valid() const { return static_cast<bool>(handle); }
    bool Done() const { return !handle || handle.done(); }
    /// Resumes the innermost awaited routine if its wait is over.
    /// Returns false once the routine has finished.
    bool Step();
    /// Runs the routine up to its first wait.
    void Begin();
    /// The exception the routine ended with, if any.
    std::exception_ptr Error() const { return handle ? handle.promise().error : nullptr; }

private:
    friend struct detail::RoutinePromise;
    void Reset() {
        if (handle)
            handle.destroy();
        handle = {};
    }
    Handle handle;
};

}  // namespace engine
