// The older two-page menu as a player meets it: the first start, the pages,
// difficulty and operations under the menu's own keys, taps that wander off
// a button, Escape, sound, and what a damaged store gives.
#include <gtest/gtest.h>

#include "engine/scene/Audio.h"
#include "engine/scene/Scene.h"
#include "game/menu/LegacyMenuFixture.h"
#include "game/menu/LegacyMenuNames.h"
#include "game/shared/PrefKeys.h"
#include "game/shared/SceneNames.h"
#include "localization/LocalizationKeys.h"

namespace menutest {
namespace {

namespace keys = shared::PrefKeys;
namespace n = menu::legacy;
// Walks the menu from its first page, where the start button leads on, to the second, where
// difficulty and operations are chosen and Play leaves for the tutorial or the duel. Tests set
// stored values before opening the scene, because the menu reads them as it starts, and then check
// the store, the shown objects and the log. Loading the scene again stays within one run, while
// Launch() begins a new run over the same store. Several rules depend on that difference: the
// start count, the device language and the single music object.
constexpr char kScene[] = "LegacyMenu";

// Counts the music objects that will remain. One marked for destruction does not count, so a
// second menu start that drops its own duplicate still gives 1.
int MusicObjects(engine::Engine& e) {
    int count = 0;
    for (auto& root : e.LongLived().Roots())
        if (root->Name() == n::kPozadinskiZvuk && !root->PendingDestroy())
            ++count;
    return count;
}

TEST_F(LegacyMenuTest, FirstStartEverStoresTheDefaults) {
    ASSERT_TRUE(Open(kScene));
    // With nothing stored the first start leaves 2, and the next run leaves 3. A damaged count
    // leaves 1 instead, as the last test shows.
    EXPECT_EQ(d().Prefs().GetInt(keys::kLegacyMenuStarts, -1), 2);
    EXPECT_EQ(d().Prefs().GetString(keys::kAddition), "1");
    EXPECT_EQ(d().Prefs().GetInt(keys::kDifficulty, -1), 1);
    EXPECT_EQ(d().Prefs().GetInt(keys::kSound, -1), 1);
    // An unchecked operation has no key at all, rather than a stored "0". Code that reads the
    // choice has to test for the key.
    EXPECT_FALSE(d().Prefs().HasKey(keys::kSubtraction));
    EXPECT_EQ(d().Prefs().GetString(localization::kLanguageKey), "Engleski");
    EXPECT_FLOAT_EQ(engine::AudioListener::Volume(), 1.0f);
    EXPECT_TRUE(d().IsShown(n::kTurnSoundOffButton));
    EXPECT_FALSE(d().IsShown(n::kTurnSoundOnButton));
    EXPECT_EQ(d().Label("Dugme1Tekst"), "Play");
    EXPECT_EQ(MusicObjects(d().Engine()), 1);
    // The entry screen's record is not touched by this menu.
    EXPECT_FALSE(d().Prefs().HasKey(keys::kGameSettingsSave));
}

TEST_F(LegacyMenuTest, LaterStartsCountAndTheDeviceLanguageWinsOncePerRun) {
    ASSERT_TRUE(Open(kScene));
    d().Prefs().SetString(localization::kLanguageKey, "Nemacki");
    // Within the run the chosen language stays, and no second music starts.
    engine::SceneManager::LoadScene(kScene);
    // The reload gets two frames to happen. It must change neither the start count nor the
    // language, while the labels are written again in the newly stored German.
    d().Step(2);
    EXPECT_EQ(d().Prefs().GetString(localization::kLanguageKey), "Nemacki");
    EXPECT_EQ(d().Label("Dugme1Tekst"), "Spielen");
    EXPECT_EQ(d().Prefs().GetInt(keys::kLegacyMenuStarts, -1), 2);
    EXPECT_EQ(MusicObjects(d().Engine()), 1);

    Launch();
    ASSERT_TRUE(d().LoadScene(kScene));
    EXPECT_EQ(d().Prefs().GetInt(keys::kLegacyMenuStarts, -1), 3);
    // The new run puts the device language, English here, over the "Nemacki" chosen in the run
    // before.
    EXPECT_EQ(d().Prefs().GetString(localization::kLanguageKey), "Engleski");
}

TEST_F(LegacyMenuTest, SecondPageShowsTheStoredDifficultyAndStoresANewOne) {
    d().Prefs().SetInt(keys::kDifficulty, 3);
    ASSERT_TRUE(Open(kScene));
    ASSERT_TRUE(d().Tap(n::kStartButton));
    EXPECT_TRUE(d().IsShown("DrugiMeniStrana"));
    EXPECT_FALSE(d().IsShown("PrviMeniStrana"));
    EXPECT_FALSE(d().IsShown("Logo"));
    auto orange = engine::Color::Hex(0xfb8c00), grey = engine::Color::Hex(0xb0bec5);
    // Orange marks the chosen difficulty and grey the others, so a change has to repaint both the
    // old button and the new one.
    EXPECT_EQ(d().ColorOf("DugmeTezina3"), orange);
    EXPECT_EQ(d().ColorOf("DugmeTezina1"), grey);

    ASSERT_TRUE(d().Tap("DugmeTezina4"));
    // The difficulty is stored at the tap itself, without waiting for Play.
    EXPECT_EQ(d().Prefs().GetInt(keys::kDifficulty, -1), 4);
    EXPECT_EQ(d().ColorOf("DugmeTezina4"), orange);
    EXPECT_EQ(d().ColorOf("DugmeTezina3"), grey);
}

TEST_F(LegacyMenuTest, TheOnlyCheckedOperationCannotBeUnchecked) {
    ASSERT_TRUE(Open(kScene));
    ASSERT_TRUE(d().Tap(n::kStartButton));
    ASSERT_TRUE(d().IsShown("SabiranjeCheck"));
    ASSERT_TRUE(d().Tap(n::kAdditionCheck));
    EXPECT_TRUE(d().IsShown("SabiranjeCheck"));

    // From addition alone, the taps give addition, multiplication and division, then the last two,
    // then division alone. Each uncheck works while another operation is still checked, so the
    // rule protects whichever one is left and not addition in particular.
    ASSERT_TRUE(d().Tap(n::kMultiplicationCheck));
    ASSERT_TRUE(d().Tap(n::kDivisionCheck));
    ASSERT_TRUE(d().Tap(n::kAdditionCheck));
    ASSERT_TRUE(d().Tap(n::kMultiplicationCheck));
    EXPECT_FALSE(d().IsShown("SabiranjeCheck"));
    EXPECT_FALSE(d().IsShown("MnozenjeCheck"));
    EXPECT_TRUE(d().IsShown("DeljenjeCheck"));
    ASSERT_TRUE(d().Tap(n::kDivisionCheck));
    EXPECT_TRUE(d().IsShown("DeljenjeCheck"));

    // Play stores the choice under the menu's own keys; the first Play goes through the tutorial.
    ASSERT_TRUE(d().Tap(n::kPlayButton));
    d().Step();
    // Play removes the key of the unchecked addition that the first start had stored; otherwise
    // both operations would count as chosen.
    EXPECT_FALSE(d().Prefs().HasKey(keys::kAddition));
    EXPECT_EQ(d().Prefs().GetString(keys::kDivision), "1");
    EXPECT_EQ(d().CurrentScene(), shared::Scenes::kTutorial);
    // The tutorial learns where to go next from this shared value, so Play has to set it before
    // leaving.
    EXPECT_EQ(shared::Constants::sceneToLoadAfterTutorial, shared::Scenes::kGamePlayScene);
}

TEST_F(LegacyMenuTest, PlayAfterTheTutorialOpensTheDuel) {
    // With this key stored, Play skips the tutorial. The test above shows the detour when the key
    // is missing.
    d().Prefs().SetString(keys::kTutorial, "a");
    ASSERT_TRUE(Open(kScene));
    ASSERT_TRUE(d().Tap(n::kStartButton));
    ASSERT_TRUE(d().Tap(n::kPlayButton));
    d().Step();
    EXPECT_EQ(d().CurrentScene(), shared::Scenes::kGamePlayScene);
}

TEST_F(LegacyMenuTest, PressOnOneButtonAndReleaseOnAnotherOnlyAnimates) {
    ASSERT_TRUE(Open(kScene));
    // Time passes and the log is cleared before the drag, so the one extra sound and the two
    // animation lines below can be put down to the drag alone.
    d().Advance(2.0f);
    d().Logs().Clear();
    auto sounds = d().SoundsPlayed().size();
    ASSERT_TRUE(d().Drag(n::kStartButton, n::kTutorial));
    d().Step(10);
    EXPECT_TRUE(d().IsShown("PrviMeniStrana"));
    EXPECT_EQ(d().CurrentScene(), kScene);
    EXPECT_TRUE(d().Logs().Contains("AnimateButton2 Dugme1  -- 1"));
    EXPECT_TRUE(d().Logs().Contains("AnimateButton2 Dugme1  -- 2"));
    EXPECT_EQ(d().SoundsPlayed().size(), sounds + 1);
    // The release landed on the tutorial button, yet its key is not written: a button acts only if
    // the press began on it too.
    EXPECT_FALSE(d().Prefs().HasKey(keys::kTutorial));
}

TEST_F(LegacyMenuTest, EscapeGoesBackFromTheSecondPageAndQuitsFromTheFirst) {
    ASSERT_TRUE(Open(kScene));
    ASSERT_TRUE(d().Tap(n::kStartButton));
    d().PressKey(engine::KeyCode::Escape);
    // The log tells the two branches apart: "Escape 5" is the step back from the second page, and
    // "Escape 4" is the quit from the first.
    EXPECT_TRUE(d().Logs().Contains("Escape stanje 1"));
    EXPECT_TRUE(d().Logs().Contains("Escape 5"));
    EXPECT_TRUE(d().IsShown("PrviMeniStrana"));
    EXPECT_FALSE(d().IsShown("DrugiMeniStrana"));
    EXPECT_FALSE(d().Engine().QuitRequested());

    d().PressKey(engine::KeyCode::Escape);
    EXPECT_TRUE(d().Logs().Contains("Escape 4"));
    EXPECT_TRUE(d().Engine().QuitRequested());
}

TEST_F(LegacyMenuTest, SoundOffIsStoredAndAStoredZeroStartsSilent) {
    ASSERT_TRUE(Open(kScene));
    ASSERT_TRUE(d().Tap(n::kTurnSoundOffButton));
    EXPECT_EQ(d().Prefs().GetInt(keys::kSound, -1), 0);
    EXPECT_FLOAT_EQ(engine::AudioListener::Volume(), 0.0f);
    EXPECT_TRUE(d().IsShown(n::kTurnSoundOnButton));

    Launch();
    ASSERT_TRUE(d().LoadScene(kScene));
    EXPECT_FLOAT_EQ(engine::AudioListener::Volume(), 0.0f);
    // The two sound buttons take turns: the "off" button shows while sound is on, and the "on"
    // button while it is off.
    EXPECT_FALSE(d().IsShown(n::kTurnSoundOffButton));
    ASSERT_TRUE(d().Tap(n::kTurnSoundOnButton));
    EXPECT_FLOAT_EQ(engine::AudioListener::Volume(), 1.0f);
}

TEST_F(LegacyMenuTest, OverlaysAndTheHelpPanelReturnToTheirPage) {
    ASSERT_TRUE(Open(kScene));
    ASSERT_TRUE(d().Tap("PomocDugme"));
    EXPECT_TRUE(d().IsShown("facebook"));
    // In front of the duel the help explains the duel, and only that.
    EXPECT_EQ(d().Label("PomocRed0"),
              "Solve the sums faster\nthan your friend\nand be the first\nto reach ten points!");
    EXPECT_EQ(d().Label("PomocRed1"), "Have fun and good luck!");
    EXPECT_FALSE(d().Find("PomocRed2"));
    ASSERT_TRUE(d().Tap(n::kCloseCross));
    EXPECT_FALSE(d().IsShown("facebook"));

    struct Case {
        const char* overlay;
        const char* button;
    };
    // The overlays are switched on directly instead of through play. Closing each one leaves the
    // second page showing, although this test never taps the start button.
    for (const Case c : {Case{"NoInternet", n::kInternetCloseButton}, Case{"WatchEkran", n::kWatchButton},
                         Case{"OffersEkran", n::kOfferCloseButton}}) {
        d().Find(c.overlay)->SetActive(true);
        ASSERT_TRUE(d().Tap(c.button)) << c.overlay;
        EXPECT_FALSE(d().IsShown(c.overlay)) << c.overlay;
        EXPECT_TRUE(d().IsShown("DrugiMeniStrana")) << c.overlay;
    }
    d().Find("NoInternet")->SetActive(true);
    ASSERT_TRUE(d().Tap(n::kInternetWifiButton));
    EXPECT_TRUE(d().Logs().Contains("HostActivity.OtvoriNetSettings(\"nesto\")"));
}

TEST_F(LegacyMenuTest, StoredValuesOfTheWrongKindGiveTheDefaults) {
    // Text is stored where numbers are expected. Each value falls back by itself: the count to 1,
    // the sound to on and the difficulty to 1, with the difficulty's key named in the log.
    d().Prefs().SetString(keys::kLegacyMenuStarts, "many");
    d().Prefs().SetString(keys::kDifficulty, "hard");
    d().Prefs().SetString(keys::kSound, "on");
    ASSERT_TRUE(Open(kScene));
    EXPECT_EQ(d().Prefs().GetInt(keys::kLegacyMenuStarts, -1), 1);
    EXPECT_FLOAT_EQ(engine::AudioListener::Volume(), 1.0f);
    ASSERT_TRUE(d().Tap(n::kStartButton));
    EXPECT_EQ(d().ColorOf("DugmeTezina1"), engine::Color::Hex(0xfb8c00));
    EXPECT_TRUE(d().Logs().Contains(keys::kDifficulty));

    Launch();
    // These values have the right kind but lie out of range. The count -7 starts again at 1, and
    // the difficulty 9 falls back to 1, each with its own log line.
    d().Prefs().SetInt(keys::kLegacyMenuStarts, -7);
    d().Prefs().SetInt(keys::kDifficulty, 9);
    ASSERT_TRUE(d().LoadScene(kScene));
    EXPECT_EQ(d().Prefs().GetInt(keys::kLegacyMenuStarts, -1), 1);
    EXPECT_TRUE(d().Logs().Contains("negative"));
    ASSERT_TRUE(d().Tap(n::kStartButton));
    EXPECT_EQ(d().ColorOf("DugmeTezina1"), engine::Color::Hex(0xfb8c00));
    EXPECT_TRUE(d().Logs().Contains("not 1 to 4"));
}

}  // namespace
}  // namespace menutest
