// A first-time player's whole way: the menu, the options, the tutorial the
// first Play sends them through, the duel, and back to the menu.
#include <gtest/gtest.h>

#include "game/duel/ManagerFruit.h"
#include "game/menu/MainSceneNames.h"
#include "game/menu/MenuFixture.h"
#include "game/shared/SceneNames.h"

namespace n = menu::names;

namespace menutest {
namespace {

TEST_F(MenuTest, FromTheMenuThroughTheTutorialIntoTheDuelAndBack) {
    ASSERT_TRUE(d().LoadScene(shared::Scenes::kMainScene));
    ASSERT_TRUE(d().Tap(n::kPlayButton));
    ASSERT_TRUE(d().Tap(n::kOperationButtons[2]));
    ASSERT_TRUE(d().Tap(n::kDifficultyUnselected[1]));
    ASSERT_TRUE(d().Tap(n::kOptionsPlayButton));
    ASSERT_EQ(d().CurrentScene(), "Tutorial");

    d().Advance(0.6f);
    ASSERT_TRUE(d().Tap("DugmeRez2"));
    for (int i = 0; i < 4; ++i)
        ASSERT_TRUE(d().Tap("PozadinaUspravna"));
    ASSERT_EQ(d().CurrentScene(), "GamePlayScene");
    d().Step();
    auto* manager = d().Find("ManagerFruit")->GetComponent<duel::ManagerFruit>();
    EXPECT_EQ(manager->tezina, 2);
    EXPECT_EQ(manager->lista, (std::vector<int>{1, 3}));

    // Back before the count-down ends returns to the menu, which shows the entry dialog.
    d().PressKey(engine::KeyCode::Escape);
    ASSERT_EQ(d().CurrentScene(), shared::Scenes::kMainScene);
    d().Step();
    EXPECT_TRUE(d().IsShown(n::kEntryDialog));
    EXPECT_FALSE(d().IsShown(n::kOptionsDialog));

    // The next Play goes straight to the duel, with the same choices.
    ASSERT_TRUE(d().Tap(n::kPlayButton));
    EXPECT_TRUE(d().IsShown(n::kDifficultySelected[1]));
    EXPECT_TRUE(d().IsShown(n::kCheckMarks[2]));
    ASSERT_TRUE(d().Tap(n::kOptionsPlayButton));
    EXPECT_EQ(d().CurrentScene(), "GamePlayScene");
}

}  // namespace
}  // namespace menutest
