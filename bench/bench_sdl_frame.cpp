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
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "app/SceneList.h"
#include "backend/headless/HeadlessBackend.h"
#include "backend/sdl/SdlBackend.h"
#include "engine/Engine.h"
#include "engine/Log.h"

namespace {

constexpr double kStep = 1.0 / 60.0;
constexpr int kPhaseStart = 240;  // frames after the load: 4 s
constexpr int kPhaseFrames = 120;

void SdlSteadyFrame(benchmark::State& state, const std::string& scene, bool drawEveryFrame) {
    std::string error;
    backend::SdlOptions options;
    options.redrawEveryFrame = drawEveryFrame;
    auto backend = backend::CreateSdlBackend(options, error);
    if (!backend) {
        state.SkipWithError(("no window: " + error).c_str());
        return;
    }
    engine::Log::SetEcho(false);
    engine::Engine engine(*backend, {.seed = 1});
    app::RegisterScenes(engine);
    auto toPhaseStart = [&] {
        engine.LoadNow(scene);
        for (int i = 0; i < kPhaseStart; ++i)
            engine.Step(kStep);
    };
    toPhaseStart();
    int inPhase = 0;
    for (auto _ : state) {
        if (inPhase == kPhaseFrames) {
            state.PauseTiming();
            toPhaseStart();
            inPhase = 0;
            state.ResumeTiming();
        }
        engine.Step(kStep);
        ++inPhase;
    }
    engine::Log::SetEcho(true);
    state.SetLabel(scene + (drawEveryFrame ? " drawn" : " unchanged frames skipped"));
}

std::vector<std::string> BuildList() {
    backend::HeadlessBackend headless;
    engine::Engine engine(headless);
    app::RegisterScenes(engine);
    return engine.SceneNames();
}

}  // namespace

int main(int argc, char** argv) {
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
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
}
