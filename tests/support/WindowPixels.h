// Reading what a real window shows on screen, for the window tests (X11 only:
// the pixels come from the X server), and how two such images differ.
#pragma once

#include <SDL.h>
#include <SDL_syswm.h>
#include <dlfcn.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "backend/sdl/RegionPresenter.h"
#include "backend/sdl/SdlBackend.h"
#include "engine/Engine.h"

namespace support {

/// What the window `renderer` draws in shows on screen, as RGBA rows from the top, read from the X
/// server (libX11 is already loaded with SDL's X11 driver; its calls are looked up by name). Empty
/// when the window is not an X11 one.
inline std::vector<Uint8> WindowPixels(SDL_Renderer* renderer) {
    std::vector<Uint8> pixels;
    SDL_Window* window = SDL_RenderGetWindow(renderer);
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!window || !SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) {
        ADD_FAILURE() << "not an X11 window";
        return pixels;
    }
    using GetImage = XImage* (*)(Display*, Drawable, int, int, unsigned, unsigned, unsigned long, int);
    using Sync = int (*)(Display*, Bool);
    auto getImage = reinterpret_cast<GetImage>(dlsym(RTLD_DEFAULT, "XGetImage"));
    auto sync = reinterpret_cast<Sync>(dlsym(RTLD_DEFAULT, "XSync"));
    if (!getImage || !sync) {
        ADD_FAILURE() << "libX11 is not loaded";
        return pixels;
    }
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer, &w, &h);
    sync(info.info.x11.display, False);
    XImage* image = getImage(info.info.x11.display, info.info.x11.window, 0, 0, static_cast<unsigned>(w),
                             static_cast<unsigned>(h), ~0UL, ZPixmap);
    if (!image || image->bits_per_pixel != 32) {
        ADD_FAILURE() << "the window could not be read";
        if (image)
            image->f.destroy_image(image);
        return pixels;
    }
    pixels.resize(static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * 4);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const auto* p =
                reinterpret_cast<const Uint8*>(image->data + y * image->bytes_per_line + x * 4);  // B G R X
            Uint8* q = &pixels[(static_cast<std::size_t>(y) * static_cast<std::size_t>(w) + x) * 4];
            q[0] = p[2];
            q[1] = p[1];
            q[2] = p[0];
            q[3] = 255;
        }
    image->f.destroy_image(image);
    return pixels;
}

/// Pixels whose colour differs between two RGBA images of `width` columns, and where the first is;
/// empty when they are alike.
inline std::string Differences(const std::vector<Uint8>& a, const std::vector<Uint8>& b, int width) {
    if (a.size() != b.size() || a.empty())
        return "images of different sizes";
    std::size_t differing = 0, first = 0;
    for (std::size_t p = 0; p < a.size(); p += 4)
        if (std::memcmp(&a[p], &b[p], 3) != 0 && differing++ == 0)
            first = p / 4;
    if (differing == 0)
        return "";
    return std::to_string(differing) + " pixels differ, the first at (" + std::to_string(first % width) +
           ", " + std::to_string(first / width) + ")";
}

/// The window read after some frames of a run.
struct WindowRun {
    std::vector<std::vector<Uint8>> looks;  // one image for each frame looked at
    bool inPart = false;                    // whether frames were drawn and shown in part
    int width = 0;
};

/// Plays `frames` frames of 1/60 s in a new window opened with `options`: `start` loads the
/// scene, `beforeFrame` (if any) changes it before each frame; the window is read after each
/// frame of `looks`.
inline WindowRun PlayInWindow(const backend::SdlOptions& options, const engine::EngineConfig& config,
                              const std::function<void(engine::Engine&)>& start,
                              const std::function<void(engine::Engine&, int)>& beforeFrame, int frames,
                              const std::vector<int>& looks) {
    WindowRun run;
    std::string error;
    auto window = backend::CreateSdlBackend(options, error);
    EXPECT_NE(window, nullptr) << error;
    SDL_Window* sdlWindow = SDL_GL_GetCurrentWindow();
    SDL_Renderer* renderer = sdlWindow ? SDL_GetRenderer(sdlWindow) : nullptr;
    if (!window || !renderer)
        return run;
    run.inPart = options.changedPartOnly && backend::RegionPresenter(renderer).Ready();
    run.width = window->ScreenWidth();
    engine::Engine engine(*window, config);
    start(engine);
    for (int frame = 1; frame <= frames; ++frame) {
        if (beforeFrame)
            beforeFrame(engine, frame);
        engine.Step(1.0 / 60.0);
        if (std::find(looks.begin(), looks.end(), frame) != looks.end())
            run.looks.push_back(WindowPixels(renderer));
    }
    return run;
}

/// Options for a window that draws every frame whole, every item of it (no picture of still
/// items), as the frames drawn in part draw theirs.
inline backend::SdlOptions WholeFrames(backend::SdlOptions options = {}) {
    options.changedPartOnly = false;
    options.cacheStillItems = false;
    return options;
}

}  // namespace support
