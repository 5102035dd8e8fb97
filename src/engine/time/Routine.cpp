#include "engine/time/Routine.h"

#include "engine/time/Time.h"

namespace engine::detail {

Routine RoutinePromise::get_return_object() noexcept {
    return Routine(coro::coroutine_handle<RoutinePromise>::from_promise(*this));
}

// Waits record the frame they began in; none is over before the next frame.
RoutinePromise::WaitAwaiter RoutinePromise::await_transform(WaitForSeconds w) {
    kind = WaitKind::Scaled;
    until = Time::TimeAsDouble() + w.seconds;
    frame = Time::FrameCount();
    return {};
}

RoutinePromise::WaitAwaiter RoutinePromise::await_transform(WaitForSecondsRealtime w) {
    kind = WaitKind::Realtime;
    until = Time::RealtimeSinceStartup() + w.seconds;
    frame = Time::FrameCount();
    return {};
}

RoutinePromise::WaitAwaiter RoutinePromise::await_transform(NextFrame) {
    kind = WaitKind::Frame;
    frame = Time::FrameCount();
    return {};
}

RoutinePromise::WaitAwaiter RoutinePromise::await_transform(WaitForFixedUpdate) {
    return await_transform(NextFrame{});
}

RoutinePromise::WaitAwaiter RoutinePromise::await_transform(WaitUntil w) {
    kind = WaitKind::Until;
    predicate = std::move(w.predicate);
    frame = Time::FrameCount();
    return {};
}

RoutinePromise::ChildAwaiter RoutinePromise::await_transform(Routine&& child) {
    return {child.handle, &child};
}
RoutinePromise::ChildAwaiter RoutinePromise::await_transform(Routine& child) {
    return {child.handle, &child};
}

void RoutinePromise::ChildAwaiter::await_resume() {
    if (!childHandle)
        return;
    // The parent goes on by itself now: it must not look for its finished child again.
    if (auto parent = childHandle.promise().parent)
        parent.promise().child = {};
    childHandle.promise().parent = {};
    std::exception_ptr error = childHandle.promise().error;
    if (auto p = owner; p) {
        // The child is finished; free its frame now rather than at the end of the expression.
        *p = Routine();
    }
    if (error)
        std::rethrow_exception(error);
}

bool RoutinePromise::Ready() const {
    // Small tolerance so that waits that add up exactly (1 s as 60 steps of 1/60 s) end on time.
    constexpr double eps = 1e-6;
    if (kind == WaitKind::None)
        return true;
    if (Time::FrameCount() <= frame)
        return false;
    switch (kind) {
        case WaitKind::Scaled:
            return Time::TimeAsDouble() + eps >= until;
        case WaitKind::Realtime:
            return Time::RealtimeSinceStartup() + eps >= until;
        case WaitKind::Frame:
            return true;
        case WaitKind::Until:
            return !predicate || predicate();
        default:
            return true;
    }
}

}  // namespace engine::detail

namespace engine {

void Routine::Begin() {
    if (handle && !handle.done())
        handle.resume();
}

bool Routine::Step() {
    if (!handle || handle.done())
        return false;
    auto leaf = handle;
    while (leaf.promise().child)
        leaf = leaf.promise().child;
    if (!leaf.promise().Ready())
        return true;
    auto& p = leaf.promise();
    p.kind = detail::WaitKind::None;
    p.predicate = nullptr;
    leaf.resume();
    return !handle.done();
}

}  // namespace engine
