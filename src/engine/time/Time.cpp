#include "engine/time/Time.h"

#include <atomic>

namespace engine {
namespace {
// Ad network callbacks stamp their ads with the real-time clock on their own
// threads, so that one value is atomic; the rest is read on the main thread only.
std::atomic<double> realtime{0};
struct Clock {
    double time = 0;
    float delta = 0;
    float unscaledDelta = 0;
    float scale = 1;
    long frame = 0;
} clock;
}  // namespace

float Time::DeltaTime() {
    return clock.delta;
}
float Time::UnscaledDeltaTime() {
    return clock.unscaledDelta;
}
float Time::TimeSinceStart() {
    return static_cast<float>(clock.time);
}
double Time::TimeAsDouble() {
    return clock.time;
}
double Time::RealtimeSinceStartup() {
    return realtime.load(std::memory_order_relaxed);
}
float Time::TimeScale() {
    return clock.scale;
}
void Time::SetTimeScale(float scale) {
    clock.scale = scale < 0 ? 0 : scale;
}
long Time::FrameCount() {
    return clock.frame;
}

void Time::BeginFrame(double unscaledDelta, bool sceneStill) {
    if (unscaledDelta < 0)
        unscaledDelta = 0;
    clock.frame++;
    clock.unscaledDelta = static_cast<float>(unscaledDelta);
    double scaled = sceneStill ? 0.0 : unscaledDelta * clock.scale;
    clock.delta = static_cast<float>(scaled);
    realtime.store(realtime.load(std::memory_order_relaxed) + unscaledDelta, std::memory_order_relaxed);
    clock.time += scaled;
}

void Time::Reset() {
    clock = Clock{};
    realtime.store(0, std::memory_order_relaxed);
}

}  // namespace engine
