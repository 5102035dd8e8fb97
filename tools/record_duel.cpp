// Plays a short duel without a window, set up as `faceoff --headless --seed N
// --scene GamePlayScene` sets up the game, and writes its input record (the
// --replay format): the bottom player presses the right answer's key for most
// questions, the top player for every fourth, until the bottom player wins; the
// record then runs on into the game-over dialog. The same seed and record
// replay the same duel on the desktop and in the browser, which is what the
// browser test compares (tests/web/).
//   record_duel OUT_FILE [SEED [SETTINGS_FILE]]  (settings as --settings takes them)
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "app/DesktopPlatform.h"
#include "app/SceneList.h"
#include "app/Services.h"
#include "backend/headless/HeadlessBackend.h"
#include "common/Settings.h"
#include "engine/Engine.h"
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
    if (argc < 2 || argc > 4) {
        std::fprintf(stderr, "usage: record_duel OUT_FILE [SEED [SETTINGS_FILE]]\n");
        return 2;
    }
    const std::string out = argv[1];
    const std::uint64_t seed = argc >= 3 ? std::strtoull(argv[2], nullptr, 10) : 1;
    const std::string settingsFile = argc == 4 ? argv[3] : "";
    std::error_code ec;
    auto dataDir = std::filesystem::temp_directory_path() / ("record_duel." + std::to_string(::getpid()));
    std::filesystem::create_directories(dataDir, ec);
    common::Settings::Load(dataDir.string(), settingsFile);

    backend::HeadlessBackend backend;
    engine::EngineConfig config;
    config.dataDir = dataDir.string();
    config.seed = seed;
    config.recordPath = out;
    int result = 1;
    {
        struct ServicesEnd {
            ~ServicesEnd() { app::StopServices(); }
        } servicesEnd;
        engine::Engine engine(backend, config);
        struct ThreadsEnd {
            ~ThreadsEnd() { app::StopServiceThreads(); }
        } threadsEnd;
        app::InstallDesktopPlatform(engine);
        app::RegisterScenes(engine);
        app::StartServices(engine);
        if (!engine.LoadNow(shared::Scenes::kGamePlayScene)) {
            std::fprintf(stderr, "record_duel: no duel scene in this build\n");
            return 1;
        }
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
            } else if (m->brojPoenaDole >= duel::ManagerFruit::kPoeniZaPobedu) {
                tail = kTailFrames;
                result = 0;
            } else if (wait > 0) {
                --wait;
            } else if (m->poceo && m->DugmiciSveMath && m->DugmiciSveMath->ActiveInHierarchy() &&
                       !m->pogodioNeko) {
                bool top = answered % 4 == 3;
                int slot = top ? m->pozGenerisanogResenja2 : m->pozGenerisanogResenja;
                if (slot >= 1 && slot <= 6) {
                    held = m->tasteri[static_cast<std::size_t>(slot - 1)];
                    backend.Push({engine::InputEventType::KeyDown, 0, 0, 0, held});
                    ++answered;
                    wait = kPauseFrames;
                }
            }
            engine.Frame();
        }
    }
    std::filesystem::remove_all(dataDir, ec);
    if (result != 0)
        std::fprintf(stderr, "record_duel: the duel did not end within %d frames\n", kMaxFrames);
    return result;
}
