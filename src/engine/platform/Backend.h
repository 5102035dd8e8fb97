// What the engine needs from the platform under it: frame timing, input and
// lifecycle events, drawing, sound and screenshots. The SDL front end and the
// headless driver implement it. A backend only reports what happened; the
// engine applies it at its place in the frame.
#pragma once

#include <string>
#include <vector>

#include "engine/input/InputEvent.h"
#include "engine/input/LifecycleEvent.h"

namespace engine {

struct RenderList;

class AudioDevice {
public:
    virtual ~AudioDevice() = default;
    /// Starts a clip (a resource path) and returns a voice id, 0 when it cannot play.
    virtual int Play(const std::string& clip, float volume, bool loop) = 0;
    virtual void Stop(int voice) = 0;
    virtual bool IsPlaying(int voice) const = 0;
    virtual void SetVoiceVolume(int voice, float volume) = 0;
    virtual void SetMasterVolume(float volume) = 0;
};

class Backend {
public:
    virtual ~Backend() = default;
    /// Seconds the next frame covers (waits for the display when there is one).
    virtual double NextFrameDelta() = 0;
    /// Appends the input and the lifecycle events (focus, minimise, quit) that arrived since the last call.
    virtual void PollEvents(std::vector<InputEvent>& input, std::vector<LifecycleEvent>& lifecycle) = 0;
    virtual void Draw(const RenderList& list) = 0;
    virtual int ScreenWidth() const = 0;
    virtual int ScreenHeight() const = 0;
    /// Writes a PNG of what the screen shows, `superSize` times the screen size.
    virtual bool CaptureScreenshot(const std::string& path, int superSize) = 0;
    virtual AudioDevice& Audio() = 0;
    /// True when the window was closed.
    virtual bool CloseRequested() const { return false; }
};

}  // namespace engine
