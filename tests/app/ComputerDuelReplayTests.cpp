// Three recorded games against the computer, one by mouse, one by the keys and
// one by touch (tools/record_computer_duel wrote them), replayed headless from
// the duel's first frame to the game-over dialog: the same seed and the same
// child's input make the same computer again, since its own presses are never
// part of a record.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "app/SceneList.h"
#include "backend/headless/HeadlessBackend.h"
#include "engine/Engine.h"
#include "engine/scene/GameObject.h"
#include "game/duel/ComputerOpponent.h"
#include "game/duel/ManagerFruit.h"
#include "game/shared/PrefKeys.h"

namespace {

std::string RecordPath(const std::string& how) {
    return std::string(FACEOFF_SOURCE_DIR) + "/tests/app/records/computer-duel-" + how + ".jsonl";
}

TEST(ComputerDuelReplay, EachRecordPlaysToTheGameOverDialog) {
    for (const char* how : {"mouse", "keys", "touch"}) {
        SCOPED_TRACE(how);
        std::ifstream file(RecordPath(how));
        ASSERT_TRUE(file) << RecordPath(how);
        std::stringstream text;
        text << file.rdbuf();
        EXPECT_EQ(text.str().find(std::to_string(duel::ComputerOpponent::kFingerId)), std::string::npos)
            << "the computer's finger was recorded";

        backend::HeadlessBackend backend;
        engine::EngineConfig config;
        config.seed = 1;
        config.replayPath = RecordPath(how);
        engine::Engine engine(backend, config);
        app::RegisterScenes(engine);
        engine.Prefs().SetInt(shared::PrefKeys::kDuelAgainstComputer, 1);
        ASSERT_TRUE(engine.LoadNow("GamePlayScene"));
        for (std::size_t played = 0; engine.Replayer().FrameCount() > played || played == 0;) {
            played = engine.Replayer().FrameCount();
            engine.Frame();
            if (played > 100000)
                break;
        }
        engine::Scene& scene = engine.ActiveScene();
        engine::GameObject* dialog = scene.FindAny("GameOverDialog");
        ASSERT_TRUE(dialog && dialog->ActiveInHierarchy());
        auto* m = scene.FindAny("ManagerFruit")->GetComponent<duel::ManagerFruit>();
        EXPECT_EQ(m->winner, 1);
        EXPECT_EQ(m->brojPoenaDole, 10);
        EXPECT_GT(m->brojPoenaGore, 0) << "the computer took part";
        EXPECT_TRUE(scene.FindAny("KrajPobeda")->ActiveInHierarchy());
    }
}

}  // namespace
