// CPU time of one steady frame of each scene of the build list through the
// real SDL front end (run it under a display, e.g. bench/startup.sh starts
// Xvfb). Frames are stepped with a fixed delta so the vsync wait does not
// count. Each scene is measured in one fixed phase: from 4 s to 6 s after it
// loads (the duel is then in play, past its count-down); when the phase is
// over the scene is loaded again and brought back to its start, untimed, so
// that every run times the same frames whatever iteration count the harness
// picks. Each scene is measured with unchanged frames skipped (as the game
// runs) and with every frame drawn; a drawn frame's present waits for vsync,
// which the CPU columns leave out and the wall-clock column shows apart.
// SdlFrame/StillLabels draws 100 still labels over a picture, with one small
// sprite moving so that every frame is drawn: with the still items shown from
// a picture of them ("picture") and, as before that existed, with every label
// drawn each frame ("everyItem"), in process CPU per drawn frame. The row with
// no labels is the frame they are drawn in (the picture, the moving sprite
// and the present): what the labels cost is the difference.
// SdlFrame/DuelAgainstTwin: a drawn frame of the duel's phase (from 4 s, the
// count-down's end and the first question) and, in the same run and window
// size, a bare SDL2 twin with the game's renderer hints drawing as many quads a
// frame as the duel's frames draw on average: one over the whole window and
// the others small (1.03 windows in all). Their ratio is what the duel's frame
// costs beyond the quads it draws; the duel's row gives the windows and quads
// its frames paint (counted in a pass before the timing).
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "app/SceneList.h"
#include "backend/headless/HeadlessBackend.h"
#include "backend/sdl/SdlBackend.h"
#include "engine/Engine.h"
#include "engine/platform/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/Rendering.h"
#include "engine/scene/Scene.h"

namespace {

constexpr double kStep = 1.0 / 60.0;
constexpr int kPhaseStart = 240;  // frames after the load: 4 s
constexpr int kPhaseFrames = 120;
constexpr char kDuel[] = "GamePlayScene";

/// The window a case draws in, with the log kept off the console (the caller turns it back on);
/// null, and the case skipped, without a display.
std::unique_ptr<engine::Backend> OpenWindow(benchmark::State& state, const backend::SdlOptions& options) {
    std::string error;
    auto window = backend::CreateSdlBackend(options, error);
    if (!window) {
        state.SkipWithError(("no window: " + error).c_str());
        return nullptr;
    }
    engine::Log::SetEcho(false);
    return window;
}

/// Loads `scene` and brings it to the start of its phase.
void ToPhaseStart(engine::Engine& engine, const std::string& scene) {
    engine.LoadNow(scene);
    for (int i = 0; i < kPhaseStart; ++i)
        engine.Step(kStep);
}

/// Times frames of `scene`'s phase: when the phase is over the scene is brought back to its start, untimed.
void TimePhase(benchmark::State& state, engine::Engine& engine, const std::string& scene) {
    ToPhaseStart(engine, scene);
    int inPhase = 0;
    for (auto _ : state) {
        if (inPhase == kPhaseFrames) {
            state.PauseTiming();
            ToPhaseStart(engine, scene);
            inPhase = 0;
            state.ResumeTiming();
        }
        engine.Step(kStep);
        ++inPhase;
    }
}

/// The mean windows and quads a frame of `scene`'s phase paints.
std::pair<double, double> PhasePainting(engine::Engine& engine, const std::string& scene) {
    ToPhaseStart(engine, scene);
    double windows = 0, quads = 0;
    for (int i = 0; i < kPhaseFrames; ++i) {
        engine.Step(kStep);
        windows += engine.Drawing().DrawnScreens();
        quads += engine.Drawing().DrawnQuads();
    }
    return {windows / kPhaseFrames, quads / kPhaseFrames};
}

void SdlSteadyFrame(benchmark::State& state, const std::string& scene, bool drawEveryFrame) {
    backend::SdlOptions options;
    options.redrawEveryFrame = drawEveryFrame;
    auto backend = OpenWindow(state, options);
    if (!backend)
        return;
    engine::Engine engine(*backend, {.seed = 1});
    app::RegisterScenes(engine);
    TimePhase(state, engine, scene);
    engine::Log::SetEcho(true);
    state.SetLabel(scene + (drawEveryFrame ? " drawn" : " unchanged frames skipped"));
}

/// A picture filling the window, `labels` labels on a grid 5 wide and a small square that moves.
void BuildStillLabels(engine::Scene& s, int labels) {
    auto* cam = s.CreateObject("Camera");
    cam->GetTransform().SetLocalPosition({0, 0, -10});
    cam->AddComponent<engine::Camera>()->orthographicSize = 10;
    auto* back = s.CreateObject("Background")->AddComponent<engine::SpriteRenderer>();
    back->texture = "pictures/background_sky";
    back->size = {12, 20};
    for (int i = 0; i < labels; ++i) {
        auto* o = s.CreateObject("Label" + std::to_string(i));
        o->GetTransform().SetLocalPosition(
            {-4.4f + 2.2f * static_cast<float>(i % 5), 9.5f - static_cast<float>(i / 5), 0});
        auto* t = o->AddComponent<engine::TextLabel>();
        t->text = "Label " + std::to_string(i + 1);
        t->fontSize = 0.45f;
        t->color = engine::Color::Hex(0x1d2b53);
        t->sorting.sortingOrder = 1;
    }
    auto* mover = s.CreateObject("Mover")->AddComponent<engine::SpriteRenderer>();
    mover->shape = engine::SpriteShape::Rectangle;
    mover->size = {0.3f, 0.3f};
    mover->sorting.sortingOrder = 2;
}

void SdlStillLabels(benchmark::State& state, int labels, bool picture) {
    backend::SdlOptions options;
    options.redrawEveryFrame = true;
    options.cacheStillItems = picture;
    auto backend = OpenWindow(state, options);
    if (!backend)
        return;
    engine::Engine engine(*backend, {.seed = 1});
    engine.RegisterScene("StillLabels", 0, [labels](engine::Scene& s) { BuildStillLabels(s, labels); });
    engine.LoadNow("StillLabels");
    engine::Transform& mover = engine.ActiveScene().FindAny("Mover")->GetTransform();
    long frame = 0;
    auto step = [&] {
        mover.SetLocalPosition({static_cast<float>(frame % 60) * 0.1f - 3.0f, -9.5f, 0});
        ++frame;
        engine.Step(kStep);
    };
    // The labels' textures are made and the picture drawn before the timing starts.
    for (int i = 0; i < 120; ++i)
        step();
    for (auto _ : state)
        step();
    engine::Log::SetEcho(true);
    state.SetLabel(std::to_string(labels) + (picture ? " labels, picture" : " labels, every item"));
}

/// The duel's phase, drawn: its frames' mean painted windows and quads, then the timed frames.
void DuelDrawn(benchmark::State& state) {
    backend::SdlOptions options;
    options.redrawEveryFrame = true;
    auto backend = OpenWindow(state, options);
    if (!backend)
        return;
    engine::Engine engine(*backend, {.seed = 1});
    app::RegisterScenes(engine);
    auto [windows, quads] = PhasePainting(engine, kDuel);
    TimePhase(state, engine, kDuel);
    engine::Log::SetEcho(true);
    state.counters["windows"] = windows;
    state.counters["quads"] = quads;
}

/// The duel phase's mean quads a drawn frame, counted before the twin's timing.
int DuelQuads() {
    std::string error;
    backend::SdlOptions options;
    options.redrawEveryFrame = true;
    auto window = backend::CreateSdlBackend(options, error);
    if (!window)
        return 10;
    engine::Log::SetEcho(false);
    engine::Engine engine(*window, {.seed = 1});
    app::RegisterScenes(engine);
    double quads = PhasePainting(engine, kDuel).second;
    engine::Log::SetEcho(true);
    return std::max(1, static_cast<int>(std::lround(quads)));
}

/// A bare SDL2 program's frame: a window like the game's (540 x 960, OpenGL, vsync, the game's
/// renderer hints), one textured quad over all of it and as many small ones as make the duel's
/// quads, then the present.
void TwinDrawn(benchmark::State& state) {
    const int quads = DuelQuads();
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    SDL_SetHint(SDL_HINT_RENDER_OPENGL_SHADERS, "0");
    SDL_Window* window = SDL_CreateWindow("twin", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 540, 960,
                                          SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI);
    SDL_Renderer* renderer = window
                                 ? SDL_CreateRenderer(window, -1,
                                                      SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC |
                                                          SDL_RENDERER_TARGETTEXTURE)
                                 : nullptr;
    SDL_Texture* texture =
        renderer ? SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, 64, 64)
                 : nullptr;
    if (!texture) {
        state.SkipWithError((std::string("no window: ") + SDL_GetError()).c_str());
    } else {
        std::vector<Uint32> pixels(64 * 64, 0xff8040c0u);
        SDL_UpdateTexture(texture, nullptr, pixels.data(), 64 * 4);
        SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
        // The small quads share 0.03 of the window: 120 x 120 pixels in all.
        const int side = std::max(1, static_cast<int>(120.0 / std::sqrt(std::max(1, quads - 1))));
        for (auto _ : state) {
            SDL_RenderCopy(renderer, texture, nullptr, nullptr);
            for (int i = 1; i < quads; ++i) {
                SDL_Rect at{(i * 37) % (540 - side), (i * 71) % (960 - side), side, side};
                SDL_RenderCopy(renderer, texture, nullptr, &at);
            }
            SDL_RenderPresent(renderer);
        }
    }
    if (texture)
        SDL_DestroyTexture(texture);
    if (renderer)
        SDL_DestroyRenderer(renderer);
    if (window)
        SDL_DestroyWindow(window);
    state.counters["quads"] = quads;
}

std::vector<std::string> BuildList() {
    backend::HeadlessBackend headless;
    engine::Engine engine(headless);
    app::RegisterScenes(engine);
    return engine.SceneNames();
}

}  // namespace

int main(int argc, char** argv) {
    // One connection to the display for the whole run: an X server started without -noreset (as
    // plain xvfb-run starts it) resets when its last client leaves, and a window opened while it
    // does finds no display, so a case between two others would fail now and then.
    const bool display = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
    // The main thread alone (the engine and our drawing code), then the whole
    // process, which under Xvfb includes the software rasteriser's threads.
    for (const std::string& scene : BuildList()) {
        for (bool drawn : {false, true}) {
            std::string name = scene + (drawn ? "/drawn" : "/skipped");
            benchmark::RegisterBenchmark(("SdlFrame/MainThread/" + name).c_str(), SdlSteadyFrame, scene,
                                         drawn)
                ->Unit(benchmark::kMicrosecond);
            benchmark::RegisterBenchmark(("SdlFrame/Process/" + name).c_str(), SdlSteadyFrame, scene, drawn)
                ->MeasureProcessCPUTime()
                ->Unit(benchmark::kMicrosecond);
        }
    }
    for (auto [labels, picture] : {std::pair{0, false}, std::pair{100, false}, std::pair{100, true}})
        benchmark::RegisterBenchmark(
            ("SdlFrame/StillLabels/" + std::to_string(labels) + (picture ? "/picture" : "/everyItem"))
                .c_str(),
            SdlStillLabels, labels, picture)
            ->MeasureProcessCPUTime()
            ->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark("SdlFrame/DuelAgainstTwin/duel", DuelDrawn)
        ->MeasureProcessCPUTime()
        ->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark("SdlFrame/DuelAgainstTwin/twin", TwinDrawn)
        ->MeasureProcessCPUTime()
        ->Unit(benchmark::kMicrosecond);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    if (display)
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
}
