// CPU time of one steady frame of each scene through the real SDL front end
// (run it under a display, e.g. bench/startup.sh starts Xvfb). Frames are
// stepped with a fixed delta so vsync does not count; each scene is measured
// with unchanged frames skipped (as the game runs) and with every frame drawn.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "app/SceneList.h"
#include "backend/sdl/SdlBackend.h"
#include "engine/Engine.h"

namespace {

const char* const kScenes[] = {"MainScene", "GamePlayScene", "Tutorial", "TicTacToe"};

void SdlSteadyFrame(benchmark::State& state) {
    std::string error;
    backend::SdlOptions options;
    options.redrawEveryFrame = state.range(1) != 0;
    auto backend = backend::CreateSdlBackend(options, error);
    if (!backend) {
        state.SkipWithError(("no window: " + error).c_str());
        return;
    }
    engine::Engine engine(*backend);
    app::RegisterScenes(engine);
    if (!engine.LoadNow(kScenes[state.range(0)])) {
        state.SkipWithError("scene not in this build");
        return;
    }
    // Let the scene settle and fill the texture caches first.
    for (int i = 0; i < 120; ++i)
        engine.Step(1.0 / 60.0);
    for (auto _ : state)
        engine.Step(1.0 / 60.0);
    state.SetLabel(std::string(kScenes[state.range(0)]) +
                   (state.range(1) ? " drawn" : " unchanged frames skipped"));
}

}  // namespace

// The main thread alone (the engine and our drawing code), then the whole
// process, which under Xvfb includes the software rasteriser's threads.
BENCHMARK(SdlSteadyFrame)
    ->Name("SdlFrame/MainThread")
    ->ArgsProduct({{0, 1, 2, 3}, {0, 1}})
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(SdlSteadyFrame)
    ->Name("SdlFrame/Process")
    ->ArgsProduct({{0, 1, 2, 3}, {0, 1}})
    ->MeasureProcessCPUTime()
    ->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
