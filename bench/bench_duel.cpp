// Speed of the duel headless: one frame during play, and a whole duel played by
// a scripted player from scene start to the game-over dialog.
#include <benchmark/benchmark.h>

#include "backend/headless/HeadlessDriver.h"
#include "game/duel/GamePlaySceneBuilder.h"
#include "game/duel/ManagerFruit.h"
#include "game/shared/GameSettingsOwner.h"

namespace {

void Register(engine::Engine& e) {
    e.RegisterScene("MainScene", 2, [](engine::Scene& s) { s.CreateObject("MainMenuStandIn"); });
    e.RegisterScene("GamePlayScene", 3, duel::BuildGamePlayScene);
}

duel::ManagerFruit* Controller(backend::HeadlessDriver& d) {
    return d.Find("ManagerFruit")->GetComponent<duel::ManagerFruit>();
}

void BM_DuelFrameDuringPlay(benchmark::State& state) {
    backend::HeadlessDriver d({.registerScenes = Register});
    d.LoadScene("GamePlayScene");
    d.Advance(4.8f);
    for (auto _ : state)
        d.Step();
    state.SetLabel(Controller(d)->poceo ? "playing" : "not playing");
}
BENCHMARK(BM_DuelFrameDuringPlay)->Unit(benchmark::kMicrosecond);

// The players take turns answering correctly, with a wrong tap now and then.
void BM_WholeDuelScriptedPlayer(benchmark::State& state) {
    backend::HeadlessDriver d({.registerScenes = Register});
    shared::SharedGameSettings(d.Engine()).multiplication = true;
    long frames = 0;
    for (auto _ : state) {
        d.LoadScene("GamePlayScene");
        duel::ManagerFruit* m = Controller(d);
        auto* kraj = d.Find("GameOverDialog");
        int turn = 0;
        while (!kraj->ActiveSelf()) {
            if (m->poceo && !m->pogodioNeko) {
                bool bottom = turn % 2 == 0;
                int slot = bottom ? m->pozGenerisanogResenja : m->pozGenerisanogResenja2;
                if (turn % 5 == 4)
                    slot = bottom ? (slot % 3) + 1 : (slot - 3) % 3 + 4;
                d.Tap("DugmeRez" + std::to_string(slot));
                frames += 2;
                ++turn;
            } else {
                d.Step();
                ++frames;
            }
        }
    }
    state.counters["frames"] =
        benchmark::Counter(static_cast<double>(frames), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_WholeDuelScriptedPlayer)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
