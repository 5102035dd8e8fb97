// The options dialog's choices reach the duel the menu opens: the duel starts
// from the very record the dialog edited, without reading it again, and a game
// against the computer puts the computer in the top seat with its own target.
#include <gtest/gtest.h>

#include <vector>

#include "game/duel/ManagerFruit.h"
#include "game/menu/MainSceneNames.h"
#include "game/menu/MenuFixture.h"
#include "game/shared/PrefKeys.h"
#include "game/shared/SceneNames.h"

namespace n = menu::names;

namespace menutest {
namespace {

class OptionsToDuelTest : public MenuTest {
protected:
    void OpenOptions() {
        ASSERT_TRUE(d().LoadScene(shared::Scenes::kMainScene));
        ASSERT_TRUE(d().Tap(n::kPlayButton));
        ASSERT_TRUE(d().IsShown(n::kOptionsDialog));
    }
};

TEST_F(OptionsToDuelTest, TheDuelSeesTheNewChoicesWithoutReloading) {
    d().Prefs().SetString(shared::PrefKeys::kTutorial, "a");
    OpenOptions();
    ASSERT_TRUE(d().Tap(n::kDifficultyUnselected[3]));
    ASSERT_TRUE(d().Tap(n::kOperationButtons[3]));
    ASSERT_TRUE(d().Tap(n::kOptionsPlayButton));
    ASSERT_EQ(d().CurrentScene(), "GamePlayScene");
    EXPECT_EQ(settings().difficulty, shared::Difficulty::Expert);
    EXPECT_TRUE(settings().addition);
    EXPECT_FALSE(settings().subtraction);
    EXPECT_FALSE(settings().multiplication);
    EXPECT_TRUE(settings().division);

    // The duel has started from the very record the dialog edited.
    d().Step();
    auto* duelObject = d().Find("ManagerFruit");
    ASSERT_NE(duelObject, nullptr);
    auto* manager = duelObject->GetComponent<duel::ManagerFruit>();
    ASSERT_NE(manager, nullptr);
    EXPECT_EQ(manager->tezina, 4);
    EXPECT_EQ(manager->lista, (std::vector<int>{1, 4}));
}

TEST_F(OptionsToDuelTest, PlayAgainstTheComputerStartsADuelWithTheComputerAtTheTop) {
    d().Prefs().SetString(shared::PrefKeys::kTutorial, "a");
    OpenOptions();
    ASSERT_TRUE(d().Tap(n::kModeUnselected[1]));
    ASSERT_TRUE(d().Tap(n::kPointsMinus[1]));
    ASSERT_TRUE(d().Tap(n::kOptionsPlayButton));
    ASSERT_EQ(d().CurrentScene(), "GamePlayScene");
    d().Step();
    EXPECT_TRUE(d().IsShown("ComputerCaptionText"));
    EXPECT_EQ(d().Label("TargetTextGore"), "9");
    EXPECT_EQ(d().Label("TargetTextDole"), "10");
}

}  // namespace
}  // namespace menutest
