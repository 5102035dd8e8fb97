// Reading what a real window shows, for the window tests: its back buffer
// (which, while frames are drawn only where they changed, holds exactly what is
// on screen; with Mesa's software rasteriser under X it also keeps a frame
// swapped whole), and how two such images differ.
#pragma once

#include <SDL.h>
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

/// The pixels of the window `renderer` draws in, as RGBA rows, read from its back buffer.
inline std::vector<Uint8> WindowPixels(SDL_Renderer* renderer) {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer, &w, &h);
    std::vector<Uint8> pixels(static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * 4);
    EXPECT_EQ(SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_RGBA32, pixels.data(), w * 4), 0)
        << SDL_GetError();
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
