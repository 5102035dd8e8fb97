// Frame time. Scaled time stops under a time scale of 0; real time does not.
#pragma once

namespace engine {

class Time {
public:
    /// Seconds of scaled game time the current frame covers.
    static float DeltaTime();
    static float UnscaledDeltaTime();
    /// Scaled seconds since the engine started.
    static float TimeSinceStart();
    static double TimeAsDouble();
    /// Real seconds since the engine started; readable from any thread.
    static double RealtimeSinceStartup();
    static float TimeScale();
    static void SetTimeScale(float scale);
    static long FrameCount();

    /// Starts a new frame covering `unscaledDelta` real seconds (called by the engine).
    /// With `sceneStill` the real clock runs on but scaled time stands (the game is covered).
    static void BeginFrame(double unscaledDelta, bool sceneStill = false);
    static void Reset();
};

}  // namespace engine
