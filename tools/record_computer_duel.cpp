// Plays a duel against the computer without a window and writes its input
// record (the --replay format), for tests/app/records/: a child answers one
// and a half seconds after each question, by mouse, by the keys (both sets in turn) or
// by touch, and misses now and then, until the game-over dialog is up. The
// computer's own presses are not in the record: a replay makes them again.
// The duel runs as ComputerDuelReplayTests.cpp replays it: the build's scenes,
// no services, the computer at Easy and ten points a seat.
//   record_computer_duel OUT_FILE mouse|keys|touch [SEED]
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>

#include "app/SceneList.h"
#include "backend/headless/HeadlessBackend.h"
#include "engine/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "game/duel/ManagerFruit.h"
#include "game/shared/PrefKeys.h"
#include "game/shared/SceneNames.h"

namespace {

// Frames the child takes for each try, counted from the question (or the last try).
constexpr int kReactionFrames = 95;
// Frames recorded once the game-over dialog is up.
constexpr int kTailFrames = 5 * 60;
constexpr int kMaxFrames = 180 * 60;

}  // namespace

int main(int argc, char** argv) {
    const std::string how = argc >= 3 ? argv[2] : "";
    if (argc < 3 || argc > 4 || (how != "mouse" && how != "keys" && how != "touch")) {
        std::fprintf(stderr, "usage: record_computer_duel OUT_FILE mouse|keys|touch [SEED]\n");
        return 2;
    }
    backend::HeadlessBackend backend;
    engine::EngineConfig config;
    config.seed = argc == 4 ? std::strtoull(argv[3], nullptr, 10) : 1;
    config.recordPath = argv[1];
    engine::Engine engine(backend, config);
    app::RegisterScenes(engine);
    engine.Prefs().SetInt(shared::PrefKeys::kDuelAgainstComputer, 1);
    if (!engine.LoadNow(shared::Scenes::kGamePlayScene)) {
        std::fprintf(stderr, "record_computer_duel: no duel scene in this build\n");
        return 1;
    }
    int question = -1, waited = 0, answers = 0, tail = -1;
    // What goes up the frame after it went down.
    std::optional<engine::InputEvent> release;
    for (int frame = 0; frame < kMaxFrames && tail != 0; ++frame) {
        if (release) {
            backend.Push(*release);
            release.reset();
        }
        engine::GameObject* o = engine.ActiveScene().FindAny("ManagerFruit");
        auto* m = o ? o->GetComponent<duel::ManagerFruit>() : nullptr;
        if (!m)
            break;
        engine::GameObject* dialog = engine.ActiveScene().FindAny("GameOverDialog");
        if (tail > 0) {
            --tail;
        } else if (dialog && dialog->ActiveInHierarchy()) {
            tail = kTailFrames;
        } else if (m->poceo && !m->pogodioNeko) {
            if (m->questionNumber != question) {
                question = m->questionNumber;
                waited = 0;
            } else if (++waited >= kReactionFrames) {
                waited = 0;
                // Every fifth answer is a miss, one button along.
                int slot = m->pozGenerisanogResenja;
                if (++answers % 5 == 0)
                    slot = slot % 3 + 1;
                if (how == "keys") {
                    auto i = static_cast<std::size_t>(slot - 1);
                    engine::KeyCode key = answers % 2 ? m->answerKeys[i] : m->otherKeys[i];
                    backend.Push({engine::InputEventType::KeyDown, 0, 0, 0, key});
                    release = engine::InputEvent{engine::InputEventType::KeyUp, 0, 0, 0, key};
                } else if (auto at = m->ButtonScreenPoint(slot)) {
                    bool mouse = how == "mouse";
                    backend.Push(
                        {mouse ? engine::InputEventType::PointerDown : engine::InputEventType::FingerDown, 1,
                         at->x, at->y});
                    release = engine::InputEvent{
                        mouse ? engine::InputEventType::PointerUp : engine::InputEventType::FingerUp, 1,
                        at->x, at->y};
                }
            }
        }
        engine.Frame();
    }
    if (tail != 0) {
        std::fprintf(stderr, "record_computer_duel: the duel did not end within %d frames\n", kMaxFrames);
        return 1;
    }
    return 0;
}
