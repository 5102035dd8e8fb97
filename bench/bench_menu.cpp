// The menu's scene switches: from "MainScene" to "GamePlayScene" (the queued
// load, the build of the duel and its first frame) must fit in one 16 ms frame
// of CPU. The switch is two engine frames: the one whose end does the load,
// builds the duel and draws it, and the duel's first frame of its own, where
// its components start. Measured headless, and through the SDL front end when
// a display is there (run under xvfb-run), where pictures and fonts are cached
// after the first switch. CPU is the game thread's; "process" adds the
// renderer's own threads. Frames are stepped with a fixed delta, so no row
// times the wait for vsync; the menu's steady frame is timed both drawn and
// with unchanged frames skipped, each in a row of its own.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "app/SceneList.h"
#include "backend/headless/HeadlessBackend.h"
#include "backend/sdl/SdlBackend.h"
#include "engine/Engine.h"
#include "engine/platform/Log.h"

namespace {

constexpr double kStep = 1.0 / 60.0;

engine::Backend* Window(bool drawEveryFrame = false) {
    // One window of each kind for the whole program, closed by the process exit.
    static std::string error;
    static engine::Backend* windows[2] = {};
    engine::Backend*& window = windows[drawEveryFrame ? 1 : 0];
    if (!window) {
        backend::SdlOptions options;
        options.redrawEveryFrame = drawEveryFrame;
        window = backend::CreateSdlBackend(options, error).release();
        if (!window)
            engine::Log::Warning("No display for the SDL measurements: " + error);
    }
    return window;
}

engine::Backend* Headless() {
    static backend::HeadlessBackend headless(540, 960, 1.0 / 60.0);
    return &headless;
}

/// Times `frames` frames after queueing `to`, then goes back to `from` untimed.
void Switch(benchmark::State& state, engine::Backend* backend, const char* from, const char* to) {
    if (!backend) {
        state.SkipWithError("no display");
        return;
    }
    engine::Log::SetEcho(false);
    engine::Engine e(*backend);
    app::RegisterScenes(e);
    e.LoadNow(from);
    e.Step(kStep);
    int frames = static_cast<int>(state.range(0));
    for (auto _ : state) {
        e.QueueLoad(to);
        for (int i = 0; i < frames; ++i)
            e.Step(kStep);
        state.PauseTiming();
        e.QueueLoad(from);
        e.Step(kStep);
        e.Step(kStep);
        state.ResumeTiming();
    }
    engine::Log::SetEcho(true);
}

void BM_MenuToDuel_Headless(benchmark::State& state) {
    Switch(state, Headless(), "MainScene", "GamePlayScene");
}
BENCHMARK(BM_MenuToDuel_Headless)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

void BM_MenuToDuel_Sdl(benchmark::State& state) {
    Switch(state, Window(), "MainScene", "GamePlayScene");
}
BENCHMARK(BM_MenuToDuel_Sdl)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MenuToDuel_Sdl)->Arg(2)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();

void BM_TutorialToMenu_Headless(benchmark::State& state) {
    Switch(state, Headless(), "Tutorial", "MainScene");
}
BENCHMARK(BM_TutorialToMenu_Headless)->Arg(2)->Unit(benchmark::kMillisecond);

/// The menu's steady frame, drawn (range 1) or skipped because nothing changed (range 0).
void BM_MenuFrame_Sdl(benchmark::State& state) {
    bool drawn = state.range(0) != 0;
    engine::Backend* window = Window(drawn);
    if (!window) {
        state.SkipWithError("no display");
        return;
    }
    engine::Log::SetEcho(false);
    engine::Engine e(*window);
    app::RegisterScenes(e);
    e.LoadNow("MainScene");
    // Past the entry animations, so that a skipped frame really is unchanged.
    for (int i = 0; i < 180; ++i)
        e.Step(kStep);
    for (auto _ : state)
        e.Step(kStep);
    state.SetLabel(drawn ? "drawn" : "unchanged frames skipped");
    engine::Log::SetEcho(true);
}
BENCHMARK(BM_MenuFrame_Sdl)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
