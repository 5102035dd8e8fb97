// The entry dialog as a player meets it: the sound switch, Play, the tutorial,
// more games, the privacy policy, the hidden consent button and Escape.
#include <gtest/gtest.h>

#include "engine/render/Canvas.h"
#include "engine/scene/Audio.h"
#include "game/menu/EntryDialog.h"
#include "game/menu/MainSceneNames.h"
#include "game/menu/MenuFixture.h"
#include "game/menu/SoundManager.h"
#include "game/shared/PrefKeys.h"
#include "game/shared/SceneNames.h"
#include "support/GrownUp.h"

using namespace menu;
namespace n = menu::names;

namespace menutest {
namespace {

// Plays the main scene through taps, drags and key presses, then reads the outcome from what is
// shown, the stored preferences, the listener volume, the logs and the recorded sounds and links.
// Each test loads the scene itself, because preferences, settings and static values that matter at
// start have to be set before the load. Hooks on the dialog can only be replaced afterwards, once
// the object exists. The sound manager lives outside the scene among the long-lived objects, so it
// is counted there, leaving out those already marked for destruction.
int LongLivedSoundManagers(engine::Engine& e) {
    int count = 0;
    for (auto& root : e.LongLived().Roots())
        if (root->GetComponent<SoundManager>() && !root->PendingDestroy())
            ++count;
    return count;
}

TEST_F(MenuTest, FirstStartStoresSoundOnAndShowsIt) {
    ASSERT_TRUE(d().LoadScene(shared::Scenes::kMainScene));
    // The fallback of -1 tells a key that was never written from a stored 0 or 1.
    EXPECT_EQ(d().Prefs().GetInt(shared::PrefKeys::kSound, -1), 1);
    EXPECT_TRUE(d().IsShown(n::kSoundOnButton));
    EXPECT_FALSE(d().IsShown(n::kSoundOffButton));
    EXPECT_FLOAT_EQ(engine::AudioListener::Volume(), 1.0f);
    EXPECT_TRUE(d().IsShown(n::kEntryDialog));
    EXPECT_FALSE(d().IsShown(n::kOptionsDialog));
}

TEST_F(MenuTest, SoundSwitchStoresAndMutes) {
    ASSERT_TRUE(d().LoadScene(shared::Scenes::kMainScene));
    ASSERT_TRUE(d().Tap(n::kSoundOnButton));
    EXPECT_EQ(d().Prefs().GetInt(shared::PrefKeys::kSound, -1), 0);
    EXPECT_TRUE(d().IsShown(n::kSoundOffButton));
    EXPECT_FALSE(d().IsShown(n::kSoundOnButton));
    EXPECT_FLOAT_EQ(engine::AudioListener::Volume(), 0.0f);

    ASSERT_TRUE(d().Tap(n::kSoundOffButton));
    EXPECT_EQ(d().Prefs().GetInt(shared::PrefKeys::kSound, -1), 1);
    EXPECT_TRUE(d().IsShown(n::kSoundOnButton));
    EXPECT_FLOAT_EQ(engine::AudioListener::Volume(), 1.0f);
    // Two taps give exactly two recorded sounds, so the tap that mutes is on record as well as the
    // one that unmutes.
    EXPECT_EQ(d().SoundsPlayed().size(), 2u);
    EXPECT_EQ(d().SoundsPlayed().back(), kClickSound);
}

TEST_F(MenuTest, StoredSoundOtherThanOneMeansOff) {
    struct Case {
        const char* what;
        std::function<void(engine::PreferenceStore&)> store;
    };
    // Only the integer 1 means on. The text and the float look like 1 but have another type, and
    // they must end up as off just like 0 and 2.
    const Case cases[] = {
        {"0", [](auto& p) { p.SetInt(shared::PrefKeys::kSound, 0); }},
        {"2", [](auto& p) { p.SetInt(shared::PrefKeys::kSound, 2); }},
        {"the text 1", [](auto& p) { p.SetString(shared::PrefKeys::kSound, "1"); }},
        {"a float 1", [](auto& p) { p.SetFloat(shared::PrefKeys::kSound, 1.0f); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Start(1080, 1920);
        // The value has to be stored before the load, since the switch is checked straight after
        // it with no tap in between.
        c.store(d().Prefs());
        ASSERT_TRUE(d().LoadScene(shared::Scenes::kMainScene));
        EXPECT_TRUE(d().IsShown(n::kSoundOffButton));
        EXPECT_FALSE(d().IsShown(n::kSoundOnButton));
        EXPECT_FLOAT_EQ(engine::AudioListener::Volume(), 0.0f);
    }
}

TEST_F(MenuTest, PlayOpensTheOptionsDialog) {
    ASSERT_TRUE(d().LoadScene(shared::Scenes::kMainScene));
    ASSERT_TRUE(d().Tap(n::kPlayButton));
    EXPECT_FALSE(d().IsShown(n::kEntryDialog));
    EXPECT_TRUE(d().IsShown(n::kOptionsDialog));
    EXPECT_EQ(d().SoundsPlayed().back(), kClickSound);
}

TEST_F(MenuTest, PressOnOneButtonAndReleaseOnAnotherDoesNothing) {
    ASSERT_TRUE(d().LoadScene(shared::Scenes::kMainScene));
    // Press and release land on different buttons, so neither may act. Play would have hidden the
    // entry dialog, and the tutorial button would have changed the scene and stored its key, which
    // is why the checks below look at both.
    ASSERT_TRUE(d().Drag(n::kPlayButton, n::kTutorialButton));
    d().Step();
    EXPECT_TRUE(d().IsShown(n::kEntryDialog));
    EXPECT_EQ(d().CurrentScene(), shared::Scenes::kMainScene);
    EXPECT_FALSE(d().Prefs().HasKey(shared::PrefKeys::kTutorial));
    EXPECT_TRUE(d().SoundsPlayed().empty());
}

TEST_F(MenuTest, TutorialButtonReturnsToTheMenuAfterwards) {
    // A different target is left in the static beforehand, so the check below proves that the
    // button overwrites it and does not merely find a suitable value.
    shared::Constants::sceneToLoadAfterTutorial = "GamePlayScene";
    ASSERT_TRUE(d().LoadScene(shared::Scenes::kMainScene));
    ASSERT_TRUE(d().Tap(n::kTutorialButton));
    EXPECT_EQ(d().CurrentScene(), "Tutorial");
    EXPECT_EQ(shared::Constants::sceneToLoadAfterTutorial, "MainScene");
    EXPECT_EQ(d().Prefs().GetString(shared::PrefKeys::kTutorial), "a");
}

TEST_F(MenuTest, PrivacyOpensTheAddressOfTheSettings) {
    // The link opens only with this object in place. Without it the same tap opens nothing, as the
    // next test shows.
    support::GrownUpHoldsTheDevice grownUp;
    ASSERT_TRUE(d().LoadScene(shared::Scenes::kMainScene));
    ASSERT_TRUE(d().Tap(n::kPrivacyButton));
    ASSERT_EQ(d().OpenedUrls().size(), 1u);
    EXPECT_EQ(d().OpenedUrls()[0], "https://example.org/privacy");
}

TEST_F(MenuTest, WithoutAGrownUpCheckNoLinkLeavesTheGame) {
    ASSERT_TRUE(d().LoadScene(shared::Scenes::kMainScene));
    ASSERT_TRUE(d().Tap(n::kPrivacyButton));
    EXPECT_TRUE(d().OpenedUrls().empty());
    // One tap must leave exactly one such log entry.
    EXPECT_EQ(d().Logs().Count("is held back: no grown-up check is connected"), 1);
}

TEST_F(MenuTest, PrivacyWithoutAnAddressOpensNothing) {
    // Empty settings replace those of the fixture before the scene loads.
    common::Settings::Set(nlohmann::json::object());
    ASSERT_TRUE(d().LoadScene(shared::Scenes::kMainScene));
    ASSERT_TRUE(d().Tap(n::kPrivacyButton));
    EXPECT_TRUE(d().OpenedUrls().empty());
    // No grown-up check is connected here either, so an empty list of opened links would not tell
    // the two reasons apart. The log entry naming the setting does.
    EXPECT_TRUE(d().Logs().Contains("store.privacyPolicyUrl"));
}

// Counts the MoreGames messages that reach its object. The handler is registered in Awake, so the
// component has to be awake before a message can be counted.
struct MoreGamesCounter : engine::Component {
    int calls = 0;
    void Awake() override {
        OnMessage("MoreGames", [this](const engine::MessageArg&) { ++calls; });
    }
};

TEST_F(MenuTest, MoreGamesAsksTheAdOrchestrationWhenItRuns) {
    ASSERT_TRUE(d().LoadScene(shared::Scenes::kMainScene));
    ASSERT_TRUE(d().Tap(n::kMoreGamesButton));
    // With nobody to answer, the tap is logged and dropped.
    EXPECT_TRUE(d().Logs().Contains("answers MoreGames here; skipped"));

    auto* object = d().Engine().ActiveScene().CreateObject(shared::Komunikacija::kObject);
    auto* counter = object->AddComponent<MoreGamesCounter>();
    d().Step();
    ASSERT_TRUE(d().Tap(n::kMoreGamesButton));
    // The count is 1 and not 2: the earlier tap was not kept for delivery once a receiver
    // appeared.
    EXPECT_EQ(counter->calls, 1);
}

TEST_F(MenuTest, ConsentButtonNeedsAFormAndTheRemoteFlag) {
    ASSERT_TRUE(d().LoadScene(shared::Scenes::kMainScene));
    EXPECT_FALSE(d().IsShown(n::kConsentButton));
    EXPECT_TRUE(d().Logs().Contains("EntryDialog isFormAvailable False"));
    EXPECT_TRUE(d().Logs().Contains("revoke_consent_settings_required False"));

    auto* dialog = d().Find(n::kEntryDialog)->GetComponent<EntryDialog>();
    int shownForms = 0;
    dialog->loadConsentFormFromSettings = [&] { ++shownForms; };
    struct Case {
        bool form, remote, shown;
    };
    // Either condition alone keeps the button hidden. The case with both comes last because the
    // tap after the loop needs the button on screen.
    for (Case c : {Case{true, false, false}, Case{false, true, false}, Case{true, true, true}}) {
        // The case is captured by value, since the hooks stay installed on the dialog after the
        // loop variable is gone.
        dialog->isFormAvailable = [c] { return c.form; };
        dialog->revokeConsentSettingsRequired = [c] { return c.remote; };
        // Showing the dialog again asks again.
        ASSERT_TRUE(d().Tap(n::kPlayButton));
        ASSERT_TRUE(d().Tap(n::kBackButton));
        EXPECT_EQ(d().IsShown(n::kConsentButton), c.shown) << c.form << c.remote;
    }
    ASSERT_TRUE(d().Tap(n::kConsentButton));
    EXPECT_EQ(shownForms, 1);
}

TEST_F(MenuTest, EscapeOnTheEntryDialogQuits) {
    ASSERT_TRUE(d().LoadScene(shared::Scenes::kMainScene));
    d().PressKey(engine::KeyCode::Escape);
    EXPECT_TRUE(d().Engine().QuitRequested());
    EXPECT_TRUE(d().Logs().Contains("quit"));
}

TEST_F(MenuTest, EscapeThatBeganOnTheOptionsDialogDoesNotQuit) {
    ASSERT_TRUE(d().LoadScene(shared::Scenes::kMainScene));
    ASSERT_TRUE(d().Tap(n::kPlayButton));
    // This press closes the options dialog and brings back the entry dialog, where Escape means
    // quit. The same press must not be taken a second time by the dialog it has just uncovered.
    d().PressKey(engine::KeyCode::Escape);
    EXPECT_TRUE(d().IsShown(n::kEntryDialog));
    EXPECT_FALSE(d().Engine().QuitRequested());
    // A few more frames catch a quit that would come only after the entry dialog has started to
    // run.
    d().Step(3);
    EXPECT_FALSE(d().Engine().QuitRequested());
}

TEST_F(MenuTest, OneSoundManagerSurvivesEverySceneChange) {
    ASSERT_TRUE(d().LoadScene(shared::Scenes::kMainScene));
    ASSERT_TRUE(d().Tap(n::kTutorialButton));
    // Coming back to the main scene is the moment when a second manager could join the one that
    // survived the trip through the tutorial.
    ASSERT_TRUE(d().LoadScene(shared::Scenes::kMainScene));
    d().Step();
    EXPECT_EQ(LongLivedSoundManagers(d().Engine()), 1);
    ASSERT_NE(SoundManager::instance, nullptr);
    EXPECT_TRUE(SoundManager::instance->GetGameObject()->LongLived());
}

}  // namespace
}  // namespace menutest
