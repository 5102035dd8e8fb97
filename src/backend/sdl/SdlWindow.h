// The game's window: the display it opens on, its size in window and drawable
// pixels, the events SDL sends about it (turned into input and life-cycle
// events), and the pacing of frames when vsync does not wait or the window is
// minimised. Drawing into it is SdlRenderer's job.
#pragma once

#include <SDL.h>

#include <string>
#include <vector>

#include "backend/sdl/SdlInput.h"
#include "engine/input/InputEvent.h"
#include "engine/input/LifecycleEvent.h"

namespace backend {

class SdlWindow {
public:
    /// What the events of one poll asked of the drawing.
    struct Changes {
        bool redraw = false;       // resized or exposed: the next frame is drawn even when still
        bool targetsLost = false;  // the driver lost what render targets held
    };

    /// Starts SDL's video; false with `error` when there is no display (SDL's invisible drivers are
    /// taken only when SDL_VIDEODRIVER asks for one).
    static bool StartVideo(std::string& error);
    /// Makes the window, for OpenGL when it can; null with `error`. The window cannot shrink below
    /// kMinSide on either side.
    static SDL_Window* Make(const std::string& title, int width, int height, std::string& error);
    static constexpr int kMinSide = 120;

    /// Takes over `window`; `renderer` reports the drawable size, `vsync` whether presenting waits.
    SdlWindow(SDL_Window* window, SDL_Renderer* renderer, bool vsync, bool pacedByHost);
    ~SdlWindow();
    SdlWindow(const SdlWindow&) = delete;
    SdlWindow& operator=(const SdlWindow&) = delete;

    /// Waits out the rest of the frame when nothing else paces it; the real time since the last
    /// frame, at most 0.1 s (the first frame: 1/60 s). `lastSkipped`: the last frame was not drawn,
    /// so presenting did not wait.
    double NextFrameDelta(bool lastSkipped);
    Changes PollEvents(std::vector<engine::InputEvent>& input,
                       std::vector<engine::LifecycleEvent>& lifecycle);
    /// Called after each present: notices a vsync that does not wait.
    void Presented();
    /// Presents will not wait for vsync (the renderer shows frames without swapping them): frames
    /// are paced from the first one.
    void PresentsDoNotWait() { vsyncWorks = false; }

    int DrawableWidth() const { return geometry.drawableWidth; }
    int DrawableHeight() const { return geometry.drawableHeight; }
    bool CloseRequested() const { return closeRequested; }

private:
    void UpdateGeometry();
    void WindowEvent(const SDL_WindowEvent& w, std::vector<engine::LifecycleEvent>& lifecycle,
                     Changes& changes);
    void Paused(bool paused, std::vector<engine::LifecycleEvent>& lifecycle);

    SDL_Window* window;
    SDL_Renderer* renderer;
    bool vsync;
    bool pacedByHost;
    bool vsyncWorks = true;
    int fastPresents = 0;
    Uint64 lastPresent = 0;
    Uint64 last = 0;
    bool firstFrame = true;
    bool closeRequested = false;
    bool minimised = false;
    InputGeometry geometry;
};

}  // namespace backend
