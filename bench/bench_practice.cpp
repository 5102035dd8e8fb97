// Speed of practice headless: a whole practice of ten deals played by a
// scripted player who taps a real piece as soon as each deal has placed its
// seven pieces, from scene start until the menu is loaded. Target: at most
// 10 ms of CPU for the whole practice.
#include <benchmark/benchmark.h>

#include "backend/headless/HeadlessDriver.h"
#include "game/practice/PracticeSceneBuilder.h"
#include "game/practice/PracticeSkripta.h"
#include "game/shared/SceneNames.h"

namespace {

void Register(engine::Engine& e) {
    e.RegisterScene(shared::Scenes::kMainScene, shared::Scenes::kMainSceneIndex,
                    [](engine::Scene& s) { s.CreateObject("MainMenuStandIn"); });
    e.RegisterScene(shared::Scenes::kPractice, shared::Scenes::kPracticeIndex, practice::BuildPracticeScene);
}

bool Placed(const engine::GameObject* piece) {
    return piece->GetTransform().Position().x < 500;
}

void BM_WholePracticeScriptedPlayer(benchmark::State& state) {
    backend::HeadlessDriver d({.registerScenes = Register});
    long frames = 0;
    for (auto _ : state) {
        d.LoadScene(shared::Scenes::kPractice);
        auto* practiceScript = d.Find("PracticeSkripta")->GetComponent<practice::PracticeSkripta>();
        int taps = 0;
        while (d.CurrentScene() == shared::Scenes::kPractice) {
            if (++taps > 100) {
                state.SkipWithError("the practice did not end after 100 taps");
                return;
            }
            // The last piece of a deal is placed (or sits the deal out) 12 frames in.
            int waited = 0;
            while (!Placed(practiceScript->LazniDole[4]) && waited < 20) {
                d.Step();
                ++waited;
            }
            const char* real =
                Placed(practiceScript->PraviDole) ? practice::kRightBottom : practice::kRightBottom2;
            d.Tap(real);
            frames += waited + 2;
        }
    }
    state.counters["frames"] =
        benchmark::Counter(static_cast<double>(frames), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_WholePracticeScriptedPlayer)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
