// The window, its events and the pacing of frames (SdlWindow.h).
#include "backend/sdl/SdlWindow.h"

#include <algorithm>
#include <cstdlib>

#include "engine/platform/Log.h"

namespace backend {

namespace {

constexpr double kMaxDelta = 0.1;
constexpr double kFallbackFrame = 1.0 / 60.0;

}  // namespace

bool SdlWindow::StartVideo(std::string& error) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        error = SDL_GetError();
        return false;
    }
    // With no display SDL quietly picks a window nobody sees; only take that when asked for.
    std::string driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
    const char* asked = std::getenv("SDL_VIDEODRIVER");
    if ((driver == "offscreen" || driver == "dummy") && !(asked && driver == asked)) {
        error = "no display found (DISPLAY and WAYLAND_DISPLAY are not set)";
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        return false;
    }
    return true;
}

SDL_Window* SdlWindow::Make(const std::string& title, int width, int height, std::string& error) {
    int w = std::max(width, kMinSide), h = std::max(height, kMinSide);
    const Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    // A window made for OpenGL from the start: the renderer would otherwise make the window
    // again for it. Without OpenGL the plain window serves the other renderers.
    auto makeWindow = [&](Uint32 extra) {
        return SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w, h,
                                flags | extra);
    };
    SDL_Window* window = makeWindow(SDL_WINDOW_OPENGL);
    if (!window)
        window = makeWindow(0);
    if (!window) {
        error = SDL_GetError();
        return nullptr;
    }
    SDL_SetWindowMinimumSize(window, kMinSide, kMinSide);
    return window;
}

SdlWindow::SdlWindow(SDL_Window* window, SDL_Renderer* renderer, bool vsync, bool pacedByHost)
    : window(window), renderer(renderer), vsync(vsync), pacedByHost(pacedByHost) {
    UpdateGeometry();
    last = SDL_GetPerformanceCounter();
}

SdlWindow::~SdlWindow() {
    SDL_DestroyWindow(window);
}

double SdlWindow::NextFrameDelta(bool lastSkipped) {
    double frequency = static_cast<double>(SDL_GetPerformanceFrequency());
    Uint64 now = SDL_GetPerformanceCounter();
    double elapsed = static_cast<double>(now - last) / frequency;
    // Without working vsync (or while minimised) sleep instead of spinning a core.
    double target = minimised ? 0.1 : (vsync && vsyncWorks && !lastSkipped ? 0.0 : kFallbackFrame);
    // Nothing was presented yet that the first frame would have to be paced after.
    if (pacedByHost || firstFrame)
        target = 0;
    if (elapsed < target) {
        SDL_Delay(static_cast<Uint32>((target - elapsed) * 1000.0));
        now = SDL_GetPerformanceCounter();
        elapsed = static_cast<double>(now - last) / frequency;
    }
    last = now;
    if (firstFrame) {
        firstFrame = false;
        return kFallbackFrame;
    }
    return std::clamp(elapsed, 0.0, kMaxDelta);
}

SdlWindow::Changes SdlWindow::PollEvents(std::vector<engine::InputEvent>& input,
                                         std::vector<engine::LifecycleEvent>& lifecycle) {
    Changes changes;
    SDL_Event ev;
    while (SDL_PollEvent(&ev)) {
        if (TranslateEvent(ev, geometry, input))
            continue;
        if (ev.type == SDL_QUIT) {
            closeRequested = true;
            lifecycle.push_back(engine::LifecycleEvent::Quit);
        } else if (ev.type == SDL_WINDOWEVENT) {
            WindowEvent(ev.window, lifecycle, changes);
        } else if (ev.type == SDL_RENDER_TARGETS_RESET || ev.type == SDL_RENDER_DEVICE_RESET) {
            changes.targetsLost = true;
            changes.redraw = true;
        } else if (ev.type == SDL_APP_WILLENTERBACKGROUND) {
            Paused(true, lifecycle);
        } else if (ev.type == SDL_APP_DIDENTERFOREGROUND) {
            Paused(false, lifecycle);
        }
    }
    return changes;
}

void SdlWindow::UpdateGeometry() {
    SDL_GetWindowSize(window, &geometry.windowWidth, &geometry.windowHeight);
    int w = 0, h = 0;
    if (SDL_GetRendererOutputSize(renderer, &w, &h) != 0 || w <= 0 || h <= 0) {
        w = geometry.windowWidth;
        h = geometry.windowHeight;
    }
    geometry.drawableWidth = std::max(w, 1);
    geometry.drawableHeight = std::max(h, 1);
}

void SdlWindow::WindowEvent(const SDL_WindowEvent& w, std::vector<engine::LifecycleEvent>& lifecycle,
                            Changes& changes) {
    switch (w.event) {
        case SDL_WINDOWEVENT_SIZE_CHANGED:
        case SDL_WINDOWEVENT_RESIZED:
            UpdateGeometry();
            changes.redraw = true;
            break;
        case SDL_WINDOWEVENT_EXPOSED:
            changes.redraw = true;
            break;
        case SDL_WINDOWEVENT_FOCUS_GAINED:
            lifecycle.push_back(engine::LifecycleEvent::FocusGained);
            break;
        case SDL_WINDOWEVENT_FOCUS_LOST:
            lifecycle.push_back(engine::LifecycleEvent::FocusLost);
            break;
        case SDL_WINDOWEVENT_MINIMIZED:
            Paused(true, lifecycle);
            break;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
            Paused(false, lifecycle);
            break;
        default:
            break;
    }
}

/// Minimised and restored windows (and the background on phones) report one pause or resume each.
void SdlWindow::Paused(bool paused, std::vector<engine::LifecycleEvent>& lifecycle) {
    if (paused == minimised)
        return;
    minimised = paused;
    lifecycle.push_back(paused ? engine::LifecycleEvent::Paused : engine::LifecycleEvent::Resumed);
}

/// Some drivers (Xvfb, remote desktops) accept vsync but do not wait: notice and pace frames ourselves.
void SdlWindow::Presented() {
    if (!vsync || !vsyncWorks)
        return;
    Uint64 now = SDL_GetPerformanceCounter();
    double interval =
        static_cast<double>(now - lastPresent) / static_cast<double>(SDL_GetPerformanceFrequency());
    lastPresent = now;
    fastPresents = interval < 0.006 ? fastPresents + 1 : 0;
    if (fastPresents > 10) {
        vsyncWorks = false;
        engine::Log::Info("The display does not wait for vsync; frames are paced to 60 per second");
    }
}

}  // namespace backend
