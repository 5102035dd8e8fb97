// Speed of the four-player race headless: one whole next layout (all its scans
// and retries), one frame of play with four fingers held on the board, a
// whole match played by four scripted fingers from scene start to the end
// screen, and a race nobody touches: its frames, and how many of them a window
// presents (seed 1 deals pieces that stand still, seed 2 one that turns).
#include <benchmark/benchmark.h>

#include "backend/headless/HeadlessDriver.h"
#include "engine/input/Input.h"
#include "game/fourplayer/FourPlayerSceneBuilder.h"
#include "game/fourplayer/ManagerFruit4Player.h"
#include "game/shared/SceneNames.h"

namespace {

using fourplayer::ManagerFruit4Player;

void Register(engine::Engine& e) {
    e.RegisterScene(shared::Scenes::kMainScene, shared::Scenes::kMainSceneIndex,
                    [](engine::Scene& s) { s.CreateObject("StandInMainScene"); });
    e.RegisterScene(shared::Scenes::kFourPlayer, shared::Scenes::kFourPlayerIndex,
                    fourplayer::BuildFourPlayerScene);
}

ManagerFruit4Player* Controller(backend::HeadlessDriver& d) {
    return d.Find("ManagerFruit4Player")->GetComponent<ManagerFruit4Player>();
}

const char* const kRealPieces[] = {"PraviDole", "PraviDoleDesno", "PraviGore", "PraviGoreDesno"};

// Arguments: the screen's width and height in pixels.
void BM_RaceNextLayout(benchmark::State& state) {
    backend::HeadlessDriver d({.width = static_cast<int>(state.range(0)),
                               .height = static_cast<int>(state.range(1)),
                               .registerScenes = Register});
    d.LoadScene(shared::Scenes::kFourPlayer);
    ManagerFruit4Player* m = Controller(d);
    long parked = 0;
    for (auto _ : state) {
        m->ArrangeNow();
        for (engine::GameObject* pom : m->SviDeloviNovi)
            parked += pom->GetTransform().Position().x == m->pomeriUDjavola.x;
    }
    state.counters["parked"] =
        benchmark::Counter(static_cast<double>(parked), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_RaceNextLayout)
    ->Args({1080, 1920})
    ->Args({1080, 2520})
    ->Args({768, 1024})
    ->Unit(benchmark::kMicrosecond)
    ->MeasureProcessCPUTime();

void BM_RaceFrameFourFingersDown(benchmark::State& state) {
    backend::HeadlessDriver d({.registerScenes = Register});
    d.LoadScene(shared::Scenes::kFourPlayer);
    ManagerFruit4Player* m = Controller(d);
    d.StepUntil([&] { return !m->pogodioNeko; }, 6);
    // One finger held in each quarter, on no piece, so the deal stays open.
    const engine::Vector2 prsti[] = {{60, 60}, {1020, 60}, {60, 1860}, {1020, 1860}};
    for (int k = 0; k < 4; ++k)
        d.FingerDown(k, prsti[k]);
    d.Step();
    for (auto _ : state)
        d.Step();
    state.SetLabel(m->poceo && !m->pogodioNeko && engine::Input::TouchCount() == 4 ? "deal open, 4 fingers"
                                                                                   : "not as meant");
}
BENCHMARK(BM_RaceFrameFourFingersDown)->Unit(benchmark::kMicrosecond)->MeasureProcessCPUTime();

// Each deal four fingers land together on the four real pieces, the first finger's seat
// turning from deal to deal; the lowest touch scores.
void BM_RaceWholeMatchFourFingers(benchmark::State& state) {
    backend::HeadlessDriver d({.registerScenes = Register});
    long frames = 0;
    for (auto _ : state) {
        d.LoadScene(shared::Scenes::kFourPlayer);
        ManagerFruit4Player* m = Controller(d);
        engine::GameObject* finished = m->ZadnjiDole;
        int deal = 0;
        while (!finished->ActiveSelf()) {
            if (m->poceo && !m->pogodioNeko) {
                for (int k = 0; k < 4; ++k)
                    d.FingerDownOn(k, kRealPieces[(deal + k) % 4]);
                d.Step();
                for (int k = 0; k < 4; ++k)
                    d.FingerUp(k, {1, 1});
                ++deal;
            }
            d.Step();
            ++frames;
        }
    }
    state.counters["frames"] =
        benchmark::Counter(static_cast<double>(frames), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_RaceWholeMatchFourFingers)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();

// Argument: the seed. The count-down and the first deal's arrival are over before the timing.
void BM_RaceIdleFrame(benchmark::State& state) {
    backend::HeadlessDriver d(
        {.seed = static_cast<std::uint64_t>(state.range(0)), .registerScenes = Register});
    d.Backend().CountPresents(true);
    d.LoadScene(shared::Scenes::kFourPlayer);
    d.Advance(10);
    long before = d.Backend().Presents(), frames = 0;
    for (auto _ : state) {
        d.Step();
        ++frames;
    }
    state.counters["presentsPerSecond"] =
        static_cast<double>(d.Backend().Presents() - before) * 60.0 / static_cast<double>(frames);
}
BENCHMARK(BM_RaceIdleFrame)->Arg(1)->Arg(2)->Unit(benchmark::kMicrosecond)->MeasureProcessCPUTime();

}  // namespace

BENCHMARK_MAIN();
