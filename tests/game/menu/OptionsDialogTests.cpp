// The options dialog as a player meets it: the stored record drawn as the
// selected difficulty and the check marks, the rule that keeps one operation
// on, saving when the dialog is left, and Play through the tutorial once.
#include <gtest/gtest.h>

#include "engine/platform/Log.h"
#include "game/menu/MainSceneNames.h"
#include "game/menu/MenuFixture.h"
#include "game/shared/PrefKeys.h"
#include "game/shared/SceneNames.h"

namespace n = menu::names;

namespace menutest {
namespace {

// The four operations in the order of the button and check mark arrays: 0 addition, 1 subtraction,
// 2 multiplication, 3 division. Positional initialisers rely on this order.
struct Ops {
    bool add, sub, mul, div;
    // Lets one EXPECT_EQ compare all four flags, so an operation that changed by mistake fails
    // too.
    bool operator==(const Ops&) const = default;
};

Ops Flags(const shared::GameSettings& s) {
    return {s.addition, s.subtraction, s.multiplication, s.division};
}

class OptionsTest : public MenuTest {
protected:
    // Loads the scene anew each time, so a second call in a test shows what a later visit would. A
    // failed ASSERT leaves only this helper, and the calling test carries on.
    void OpenOptions() {
        ASSERT_TRUE(d().LoadScene(shared::Scenes::kMainScene));
        ASSERT_TRUE(d().Tap(n::kPlayButton));
        ASSERT_TRUE(d().IsShown(n::kOptionsDialog));
    }
    Ops ShownMarks() {
        return {d().IsShown(n::kCheckMarks[0]), d().IsShown(n::kCheckMarks[1]),
                d().IsShown(n::kCheckMarks[2]), d().IsShown(n::kCheckMarks[3])};
    }
    // Returns the index of the difficulty drawn as selected, or -1 when none is. On the way it
    // checks that each difficulty shows exactly one of its two objects and that no second one
    // looks selected.
    int ShownDifficulty() {
        int selected = -1;
        for (int i = 0; i < 4; ++i) {
            bool on = d().IsShown(n::kDifficultySelected[i]);
            EXPECT_NE(on, d().IsShown(n::kDifficultyUnselected[i])) << "difficulty " << i;
            if (on) {
                EXPECT_EQ(selected, -1) << "two difficulties look selected";
                selected = i;
            }
        }
        return selected;
    }
    // The raw text of the record, so the tests that compare it also fix its field order and
    // spacing.
    std::string Stored() { return d().Prefs().GetString(shared::PrefKeys::kGameSettingsSave); }
};

TEST_F(OptionsTest, FirstStartShowsEasyAndAdditionOnly) {
    OpenOptions();
    EXPECT_EQ(ShownDifficulty(), 0);
    EXPECT_EQ(ShownMarks(), (Ops{true, false, false, false}));
}

TEST_F(OptionsTest, ShowsTheStoredRecord) {
    d().Prefs().SetString(
        shared::PrefKeys::kGameSettingsSave,
        R"({"difficulty":3,"addition":false,"subtraction":true,"multiplication":false,"division":true})");
    // The record was written after the app had started, so it is read into the settings by hand
    // before the dialog draws them.
    settings().LoadSettings();
    OpenOptions();
    EXPECT_EQ(ShownDifficulty(), 3);
    EXPECT_EQ(ShownMarks(), (Ops{false, true, false, true}));
}

TEST_F(OptionsTest, TogglingOperationsKeepsOneOn) {
    struct Case {
        const char* what;
        Ops before;
        int tapped;
        Ops after;
        const char* logged;
    };
    // Turning off the last operation switches addition on instead. With only subtraction on,
    // tapping 1 leaves nothing, so the result is addition alone; with only addition on, tapping 0
    // ends where it began. Beside division, addition can go off, because one operation still
    // remains.
    const Case cases[] = {
        {"adding subtraction",
         {true, false, false, false},
         1,
         {true, true, false, false},
         "ToggleSubtraction"},
        {"addition off beside division",
         {true, false, false, true},
         0,
         {false, false, false, true},
         "ToggleAddition"},
        {"last one is subtraction",
         {false, true, false, false},
         1,
         {true, false, false, false},
         "ToggleSubtraction"},
        {"last one is addition",
         {true, false, false, false},
         0,
         {true, false, false, false},
         "ToggleAddition"},
        {"last one is multiplication",
         {false, false, true, false},
         2,
         {true, false, false, false},
         "ToggleMultiplication"},
        {"last one is division",
         {false, false, false, true},
         3,
         {true, false, false, false},
         "ToggleDivision"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A fresh start for each case keeps the previous toggles and log lines out of this one.
        // The flags are then set directly in the settings, before the scene that draws them is
        // loaded.
        Start(1080, 1920);
        settings().addition = c.before.add;
        settings().subtraction = c.before.sub;
        settings().multiplication = c.before.mul;
        settings().division = c.before.div;
        OpenOptions();
        ASSERT_TRUE(d().Tap(n::kOperationButtons[c.tapped]));
        EXPECT_EQ(Flags(settings()), c.after);
        // The settings and the drawn marks are checked apart, since either could change without
        // the other.
        EXPECT_EQ(ShownMarks(), c.after);
        // When addition is the last one on, before and after are equal, so only the log line shows
        // that the tap arrived.
        EXPECT_TRUE(d().Logs().Contains(c.logged));
    }
}

TEST_F(OptionsTest, DifficultyShowsAtOnceAndEscapeSavesIt) {
    OpenOptions();
    // The tap goes to the unselected object, the one on screen for a difficulty not yet chosen.
    ASSERT_TRUE(d().Tap(n::kDifficultyUnselected[2]));
    EXPECT_EQ(ShownDifficulty(), 2);
    // A choice alone writes nothing; the record is stored only when the dialog is left.
    EXPECT_FALSE(d().Prefs().HasKey(shared::PrefKeys::kGameSettingsSave));

    d().PressKey(engine::KeyCode::Escape);
    EXPECT_TRUE(d().IsShown(n::kEntryDialog));
    EXPECT_FALSE(d().IsShown(n::kOptionsDialog));
    EXPECT_EQ(
        Stored(),
        R"({"difficulty":2,"addition":true,"subtraction":false,"multiplication":false,"division":false})");
    // On the options dialog Escape means back, so it must not also ask the app to quit.
    EXPECT_FALSE(d().Engine().QuitRequested());
}

TEST_F(OptionsTest, BackSavesAndReturnsToTheEntryDialog) {
    OpenOptions();
    ASSERT_TRUE(d().Tap(n::kOperationButtons[2]));
    ASSERT_TRUE(d().Tap(n::kBackButton));
    EXPECT_TRUE(d().IsShown(n::kEntryDialog));
    EXPECT_EQ(
        Stored(),
        R"({"difficulty":0,"addition":true,"subtraction":false,"multiplication":true,"division":false})");
}

TEST_F(OptionsTest, LeavingTheSceneSavesTheChoices) {
    OpenOptions();
    ASSERT_TRUE(d().Tap(n::kDifficultyUnselected[1]));
    // Leaves with neither Back nor Escape, so the save has to come from the scene ending. The load
    // is only queued here, and the Step below carries it out.
    d().Engine().QueueLoad("Tutorial");
    d().Step();
    EXPECT_EQ(
        Stored(),
        R"({"difficulty":1,"addition":true,"subtraction":false,"multiplication":false,"division":false})");
}

TEST_F(OptionsTest, FirstPlayGoesThroughTheTutorialAndTheSecondStraightToTheDuel) {
    OpenOptions();
    ASSERT_TRUE(d().Tap(n::kOptionsPlayButton));
    EXPECT_EQ(d().CurrentScene(), "Tutorial");
    // This mark is what sends the second Play past the tutorial, and the scene set below it is
    // where the tutorial leads on to.
    EXPECT_EQ(d().Prefs().GetString(shared::PrefKeys::kTutorial), "a");
    EXPECT_EQ(shared::Constants::sceneToLoadAfterTutorial, "GamePlayScene");
    EXPECT_TRUE(d().Prefs().HasKey(shared::PrefKeys::kGameSettingsSave));

    // Set back by hand so that the check at the end can tell whether the second Play wrote to it;
    // left at "GamePlayScene", the check would prove nothing.
    shared::Constants::sceneToLoadAfterTutorial = "MainScene";
    OpenOptions();
    ASSERT_TRUE(d().Tap(n::kOptionsPlayButton));
    EXPECT_EQ(d().CurrentScene(), "GamePlayScene");
    EXPECT_EQ(shared::Constants::sceneToLoadAfterTutorial, "MainScene");
}

// Who plays the top seat and the points to win live beside the record, never in it.
TEST_F(OptionsTest, DuelChoicesAreStoredApartAndTheRecordTextStaysAsItWas) {
    OpenOptions();
    EXPECT_TRUE(d().IsShown(n::kModeSelected[0]));
    EXPECT_FALSE(d().IsShown(n::kModeSelected[1]));
    // Index 0 is the bottom seat and 1 the top one, and both start at 10.
    EXPECT_EQ(d().Label(n::kPointsValue[0]), "10");
    EXPECT_EQ(d().Label(n::kPointsValue[1]), "10");

    ASSERT_TRUE(d().Tap(n::kModeUnselected[1]));
    EXPECT_TRUE(d().IsShown(n::kModeSelected[1]));
    EXPECT_FALSE(d().IsShown(n::kModeUnselected[1]));
    EXPECT_TRUE(d().IsShown(n::kModeUnselected[0]));
    // The bottom seat down to 3 and no further; the top one stays at 10 however often plus is tapped.
    for (int i = 0; i < 9; ++i)
        ASSERT_TRUE(d().Tap(n::kPointsMinus[0]));
    ASSERT_TRUE(d().Tap(n::kPointsPlus[1]));
    // Nine taps from 10 would give 1 without a limit; the seventh reaches 3 and the last two
    // change nothing.
    EXPECT_EQ(d().Label(n::kPointsValue[0]), "3");
    EXPECT_EQ(d().Label(n::kPointsValue[1]), "10");
    // One plus gives 4 at once, so the taps below the limit were dropped and not counted up
    // somewhere.
    ASSERT_TRUE(d().Tap(n::kPointsPlus[0]));
    EXPECT_EQ(d().Label(n::kPointsValue[0]), "4");
    ASSERT_TRUE(d().Tap(n::kBackButton));

    // The mode and the points have changed by now, yet the record holds only its five fields at
    // their default values.
    EXPECT_EQ(
        Stored(),
        R"({"difficulty":0,"addition":true,"subtraction":false,"multiplication":false,"division":false})");
    // The stored number matches the index of the chosen mode: 1 for the computer, 0 for two
    // players.
    EXPECT_EQ(d().Prefs().GetInt(shared::PrefKeys::kDuelAgainstComputer), 1);
    EXPECT_EQ(d().Prefs().GetInt(shared::PrefKeys::kDuelPointsBottom), 4);
    EXPECT_EQ(d().Prefs().GetInt(shared::PrefKeys::kDuelPointsTop), 10);

    // The next visit shows what was stored, and two players again stores 0.
    OpenOptions();
    EXPECT_TRUE(d().IsShown(n::kModeSelected[1]));
    EXPECT_EQ(d().Label(n::kPointsValue[0]), "4");
    ASSERT_TRUE(d().Tap(n::kModeUnselected[0]));
    ASSERT_TRUE(d().Tap(n::kBackButton));
    // The default of -1 tells a stored 0 from a missing key.
    EXPECT_EQ(d().Prefs().GetInt(shared::PrefKeys::kDuelAgainstComputer, -1), 0);
}

}  // namespace
}  // namespace menutest
