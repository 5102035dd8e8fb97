// The recorded menu session (tools/record_menu_session wrote it), replayed
// headless from the menu's first frame: the sound switched off and the duel's
// options chosen by tapping, as a child would, are what the preferences keep,
// and Play leaves the menu. The comparison of two builds plays the same record
// (scripts/compare-commits.sh).
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "app/SceneList.h"
#include "backend/headless/HeadlessBackend.h"
#include "engine/Engine.h"
#include "game/shared/PrefKeys.h"
#include "game/shared/SceneNames.h"

namespace {

TEST(MenuSessionReplay, TheTappedChoicesAreStored) {
    backend::HeadlessBackend backend;
    engine::EngineConfig config;
    config.seed = 1;
    config.replayPath = std::string(FACEOFF_SOURCE_DIR) + "/tests/app/records/menu-session.jsonl";
    engine::Engine engine(backend, config);
    app::RegisterScenes(engine);
    ASSERT_TRUE(engine.LoadNow(shared::Scenes::kMainScene));
    engine::PreferenceStore& prefs = engine.Prefs();
    ASSERT_EQ(prefs.GetInt(shared::PrefKeys::kSound, 1), 1);
    for (std::size_t played = 0; engine.Replayer().FrameCount() > played || played == 0;) {
        played = engine.Replayer().FrameCount();
        engine.Frame();
        ASSERT_LT(played, 10000u) << "the record does not end";
    }
    EXPECT_NE(engine.ActiveScene().Name(), shared::Scenes::kMainScene);
    EXPECT_EQ(prefs.GetInt(shared::PrefKeys::kSound, 1), 0);
    EXPECT_EQ(prefs.GetInt(shared::PrefKeys::kDuelAgainstComputer, 0), 1);
    EXPECT_EQ(prefs.GetInt(shared::PrefKeys::kDuelPointsBottom, 0), 9);
    auto options = nlohmann::json::parse(prefs.GetString(shared::PrefKeys::kGameSettingsSave, "{}"));
    EXPECT_EQ(options.value("difficulty", -1), 2);
    EXPECT_TRUE(options.value("subtraction", false));
}

}  // namespace
