// Plays a short duel without a window, set up as `faceoff --headless --seed N
// --scene GamePlayScene` sets up the game, and writes its input record (the
// --replay format): the bottom player presses the right answer's key for most
// questions, the top player for every fourth, until the bottom player wins; the
// record then runs on into the game-over dialog. The same seed and record
// replay the same duel on the desktop and in the browser, which is what the
// browser test compares (tests/web/).
//   record_duel OUT_FILE [SEED [SETTINGS_FILE]]  (settings as --settings takes them)
#include <cstdio>

#include "RecordedSession.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "game/duel/ManagerFruit.h"
#include "game/shared/SceneNames.h"

namespace {

// Frames between an answer and the next key press: the panels slide away and back.
constexpr int kPauseFrames = 45;
// Frames recorded after the winning answer: the win animation and the dialog.
constexpr int kTailFrames = 6 * 60;
constexpr int kMaxFrames = 120 * 60;

}  // namespace

int main(int argc, char** argv) {
    return tools::RecordSession(
        argc, argv, "record_duel", shared::Scenes::kGamePlayScene,
        [](engine::Engine& engine, backend::HeadlessBackend& backend) {
            int result = 1;
            int wait = 0, answered = 0, tail = -1;
            engine::KeyCode held = engine::KeyCode::None;
            for (int frame = 0; frame < kMaxFrames && tail != 0; ++frame) {
                if (held != engine::KeyCode::None) {
                    backend.Push({engine::InputEventType::KeyUp, 0, 0, 0, held});
                    held = engine::KeyCode::None;
                }
                engine::GameObject* o = engine.ActiveScene().FindAny("ManagerFruit");
                auto* m = o ? o->GetComponent<duel::ManagerFruit>() : nullptr;
                if (!m) {
                    std::fprintf(stderr, "record_duel: the duel has no ManagerFruit\n");
                    break;
                }
                if (tail > 0) {
                    --tail;
                } else if (m->brojPoenaDole >= duel::ManagerFruit::kPointsToWin) {
                    tail = kTailFrames;
                    result = 0;
                } else if (wait > 0) {
                    --wait;
                } else if (m->poceo && m->DugmiciSveMath && m->DugmiciSveMath->ActiveInHierarchy() &&
                           !m->pogodioNeko) {
                    bool top = answered % 4 == 3;
                    int slot = top ? m->pozGenerisanogResenja2 : m->pozGenerisanogResenja;
                    if (slot >= 1 && slot <= 6) {
                        held = m->answerKeys[static_cast<std::size_t>(slot - 1)];
                        backend.Push({engine::InputEventType::KeyDown, 0, 0, 0, held});
                        ++answered;
                        wait = kPauseFrames;
                    }
                }
                engine.Frame();
            }
            if (result != 0)
                std::fprintf(stderr, "record_duel: the duel did not end within %d frames\n", kMaxFrames);
            return result;
        });
}
