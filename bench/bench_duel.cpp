// Speed of the duel headless: one frame during play with the players tapping
// answers, and a whole duel played by a scripted player from scene start to
// the game-over dialog.
#include <benchmark/benchmark.h>

#include <optional>
#include <string>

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

/// One frame of play with the players' input: every 20 frames the next player taps the right
/// answer (a press, held for two frames, then the release). When the duel is won the scene is
/// loaded again and brought back into play, untimed, so that every frame timed is one of play.
void BM_DuelFrameDuringPlay(benchmark::State& state) {
    backend::HeadlessDriver d({.registerScenes = Register});
    // The answer buttons' places on screen, found once per load (the harness's own work is not timed).
    std::optional<engine::Vector2> buttons[7];
    auto toPlay = [&] {
        d.LoadScene("GamePlayScene");
        d.Advance(4.8f);
        for (int i = 1; i <= 6; ++i)
            buttons[i] = d.ScreenPointOf("DugmeRez" + std::to_string(i));
    };
    toPlay();
    engine::GameObject* gameOver = d.Find("GameOverDialog");
    int frame = 0, turn = 0, slot = 0;
    long playing = 0, frames = 0;
    for (auto _ : state) {
        duel::ManagerFruit* m = Controller(d);
        if (!m->poceo || gameOver->ActiveSelf()) {
            state.PauseTiming();
            toPlay();
            gameOver = d.Find("GameOverDialog");
            frame = 0;
            state.ResumeTiming();
            m = Controller(d);
        }
        int phase = frame % 20;
        if (phase == 0 && !m->pogodioNeko) {
            bool bottom = turn++ % 2 == 0;
            slot = bottom ? m->pozGenerisanogResenja : m->pozGenerisanogResenja2;
            if (slot >= 1 && slot <= 6 && buttons[slot])
                d.Backend().Push(
                    {engine::InputEventType::PointerDown, 0, buttons[slot]->x, buttons[slot]->y});
        } else if (phase == 2 && slot) {
            if (slot >= 1 && slot <= 6 && buttons[slot])
                d.Backend().Push({engine::InputEventType::PointerUp, 0, buttons[slot]->x, buttons[slot]->y});
            slot = 0;
        }
        d.Step();
        ++frame;
        ++frames;
        playing += m->poceo ? 1 : 0;
    }
    state.counters["playing"] = frames ? static_cast<double>(playing) / static_cast<double>(frames) : 0.0;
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
        auto* gameOver = d.Find("GameOverDialog");
        int turn = 0;
        while (!gameOver->ActiveSelf()) {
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
