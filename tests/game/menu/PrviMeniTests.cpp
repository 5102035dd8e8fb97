// The one-page start menu: its sound state, the run count with the one rating
// request on the third run, Play, More games, the press look and Escape.
#include <gtest/gtest.h>

#include "engine/render/Rendering.h"
#include "engine/scene/Audio.h"
#include "game/menu/LegacyMenuFixture.h"
#include "game/menu/LegacyMenuNames.h"
#include "game/shared/Komunikacija.h"
#include "game/shared/PrefKeys.h"
#include "game/shared/SceneNames.h"

namespace menutest {
namespace {

namespace keys = shared::PrefKeys;
namespace n = menu::legacy;
// Drives the start menu through the fixture's d(): a test sets stored values, opens the scene,
// sends presses or keys, lets frames pass and then reads the store, drawn colours, the log or the
// current scene. Stored values outlive Launch(), so one test can play several runs in a row.
// Long-lived objects outlast a scene change, which is how music from one menu can meet the next.
constexpr char kScene[] = "StartMenu";

// Stands in for the receiver of the rating request. fromSettings starts at -1 so that a received 0
// can't be confused with no message, and std::get<int> needs the message to carry an int.
struct RatingCounter : engine::Component {
    int calls = 0;
    int fromSettings = -1;
    void Awake() override {
        OnMessage(shared::Komunikacija::kRateTheGame, [this](const engine::MessageArg& a) {
            ++calls;
            fromSettings = std::get<int>(a);
        });
    }
};

TEST_F(LegacyMenuTest, TheThirdRunAsksForARatingAndNoLaterOne) {
    int asked = 0;
    // The third run stores 100 instead of 3. Later runs go on from there with 101 and 102, so they
    // do not come back to the value that asks.
    const int expectedCount[] = {1, 2, 100, 101, 102};
    for (int run = 0; run < 5; ++run) {
        if (run > 0)
            Launch();
        // The orchestration object is long-lived and exists before any menu starts.
        auto* k = d().Engine().LongLived().CreateObject(shared::Komunikacija::kObject);
        // Added before the scene loads, so that it already listens when the menu starts. Each run
        // gets a new counter starting at 0, which is why the calls are summed in asked.
        auto* counter = k->AddComponent<RatingCounter>();
        ASSERT_TRUE(d().LoadScene(kScene));
        asked += counter->calls;
        if (counter->calls) {
            EXPECT_EQ(counter->fromSettings, 0);
        }
        EXPECT_EQ(d().Prefs().GetInt(keys::kFirstMenuStarts, -1), expectedCount[run]) << "run " << run;
        EXPECT_EQ(asked, run >= 2 ? 1 : 0) << "run " << run;
        // A second visit in the same run counts nothing.
        engine::SceneManager::LoadScene(kScene);
        d().Step(2);
        EXPECT_EQ(d().Prefs().GetInt(keys::kFirstMenuStarts, -1), expectedCount[run]);
    }
}

TEST_F(LegacyMenuTest, AStoredZeroMakesTheStartMenuSilentAndTheFlagFollows) {
    d().Prefs().SetInt(keys::kSound, 0);
    ASSERT_TRUE(Open(kScene));
    EXPECT_FLOAT_EQ(engine::AudioListener::Volume(), 0.0f);
    EXPECT_FALSE(menu::PrviMeni::sound);
}

TEST_F(LegacyMenuTest, StartMenuPlayOpensTheDuelAndHeldButtonsFade) {
    ASSERT_TRUE(Open(kScene));
    EXPECT_EQ(d().Label("DugmePlayTekst"), "Play");
    EXPECT_EQ(d().Label("DugmeMoreTekst"), "More games");
    ASSERT_TRUE(d().Press(n::kPlayButton));
    d().Step();
    EXPECT_FLOAT_EQ(d().Find(n::kPlayButton)->GetComponent<engine::SpriteRenderer>()->DrawnColor().a, 0.8f);
    // Pressed on Play but released on More games: the fade ends, and neither button acts.
    ASSERT_TRUE(d().Release(n::kMoreButton));
    d().Step(2);
    EXPECT_FLOAT_EQ(d().Find(n::kPlayButton)->GetComponent<engine::SpriteRenderer>()->DrawnColor().a, 1.0f);
    EXPECT_EQ(d().CurrentScene(), kScene);

    ASSERT_TRUE(d().Tap(n::kMoreButton));
    EXPECT_TRUE(d().Logs().Contains("answers MoreGames here; skipped"));
    ASSERT_TRUE(d().Tap(n::kPlayButton));
    d().Step();
    EXPECT_EQ(d().CurrentScene(), shared::Scenes::kGamePlayScene);
}

TEST_F(LegacyMenuTest, EscapeQuitsTheStartMenu) {
    ASSERT_TRUE(Open(kScene));
    d().PressKey(engine::KeyCode::Escape);
    EXPECT_TRUE(d().Engine().QuitRequested());
}

TEST_F(LegacyMenuTest, BothMenusInOneRunPlayOneMusic) {
    ASSERT_TRUE(Open(kScene));
    engine::SceneManager::LoadScene("LegacyMenu");
    d().Step(3);
    int music = 0;
    // The music lives among the long-lived roots. A duplicate already marked for destruction is
    // left out, since it may still be listed for a while.
    for (auto& root : d().Engine().LongLived().Roots())
        music += root->Name() == n::kPozadinskiZvuk && !root->PendingDestroy();
    EXPECT_EQ(music, 1);
    EXPECT_TRUE(d().Logs().Contains("Background music plays already"));
}

TEST_F(LegacyMenuTest, LanguageIndexIsStoredOnlyWhenItIsANumber) {
    ASSERT_TRUE(Open(kScene));
    auto* startMenu = d().Find("PrviMeni")->GetComponent<menu::PrviMeni>();
    startMenu->Lokalizacija("5");
    EXPECT_EQ(d().Prefs().GetInt(keys::kLanguageIndex, -1), 5);
    // Text that is not wholly a number leaves the stored 5 as it was.
    startMenu->Lokalizacija("5; drop");
    EXPECT_EQ(d().Prefs().GetInt(keys::kLanguageIndex, -1), 5);
}

}  // namespace
}  // namespace menutest
