// The backend with no window: a fixed time step, input and lifecycle events
// pushed by a script or a test, drawing kept as the last render list, and
// sound that only records what it was asked to play.
#pragma once

#include <chrono>
#include <map>
#include <string>
#include <vector>

#include "engine/platform/Backend.h"
#include "engine/render/FrameSnapshot.h"
#include "engine/render/RenderList.h"

namespace backend {

class HeadlessAudio : public engine::AudioDevice {
public:
    int Play(const std::string& clip, float volume, bool loop) override;
    void Stop(int voice) override;
    bool IsPlaying(int voice) const override;
    void SetVoiceVolume(int, float) override {}
    void SetMasterVolume(float) override {}
    const std::vector<std::string>& Played() const { return played; }

private:
    std::map<int, bool> voices;
    std::vector<std::string> played;
    int nextVoice = 1;
};

class HeadlessBackend : public engine::Backend {
public:
    explicit HeadlessBackend(int width = 1080, int height = 1920, double step = 1.0 / 60.0)
        : width(width), height(height), step(step) {}

    /// The fixed step; kept to the wall clock, it also waits until the frame's time has come.
    double NextFrameDelta() override;
    void PollEvents(std::vector<engine::InputEvent>& input,
                    std::vector<engine::LifecycleEvent>& lifecycle) override;
    void Draw(const engine::RenderList& list) override;
    int ScreenWidth() const override { return width; }
    int ScreenHeight() const override { return height; }
    bool CaptureScreenshot(const std::string& path, int superSize) override;
    engine::AudioDevice& Audio() override { return audio; }

    void Push(const engine::InputEvent& e) { pending.push_back(e); }
    /// Reports a focus, pause or quit change as the platform would.
    void Push(engine::LifecycleEvent e) { pendingLifecycle.push_back(e); }
    void Resize(int w, int h) {
        width = w;
        height = h;
    }
    double Step() const { return step; }
    /// Whether the last frame's drawing should be kept (tests that read it).
    void KeepRenderList(bool on) { keep = on; }
    const engine::RenderList& LastRenderList() const { return last; }
    /// Whether the frames a window would present are counted: those that show something other
    /// than the frame presented before (a window skips the others, as the desktop front end does).
    void CountPresents(bool on) { countPresents = on; }
    long Presents() const { return presents; }
    HeadlessAudio& Sound() { return audio; }
    /// Frames one step of the wall clock apart (a replay whose background work should have the
    /// time it had when recorded), instead of as fast as they can run.
    void KeepToWallClock(bool on) { wallClock = on; }

private:
    int width, height;
    double step;
    bool keep = false;
    bool countPresents = false;
    long presents = 0;
    bool wallClock = false;
    long framesPaced = 0;
    std::chrono::steady_clock::time_point pacedFrom;
    engine::FrameSnapshot presented;
    std::vector<engine::InputEvent> pending;
    std::vector<engine::LifecycleEvent> pendingLifecycle;
    engine::RenderList last;
    HeadlessAudio audio;
};

}  // namespace backend
