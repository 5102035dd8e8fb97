// The menu buttons' click feedback: the click sound only when asked, and the
// press look while a button is held.
#include <gtest/gtest.h>

#include "engine/render/Canvas.h"
#include "game/menu/MainSceneNames.h"
#include "game/menu/MenuFixture.h"
#include "game/menu/RegularButtonInstance.h"
#include "game/menu/SoundManager.h"
#include "game/shared/SceneNames.h"

namespace n = menu::names;

namespace menutest {
namespace {

TEST_F(MenuTest, ButtonsClickOnlyWithSoundWhenAsked) {
    ASSERT_TRUE(d().LoadScene(shared::Scenes::kMainScene));
    auto* click = d().Find(n::kMoreGamesButton)->GetComponent<menu::RegularButtonInstance>();
    ASSERT_NE(click, nullptr);
    click->playSoundOnClick = false;
    ASSERT_TRUE(d().Tap(n::kMoreGamesButton));
    EXPECT_TRUE(d().SoundsPlayed().empty());
    click->playSoundOnClick = true;
    ASSERT_TRUE(d().Tap(n::kMoreGamesButton));
    EXPECT_EQ(d().SoundsPlayed().size(), 1u);
}

TEST_F(MenuTest, AHeldButtonLooksPressed) {
    ASSERT_TRUE(d().LoadScene(shared::Scenes::kMainScene));
    auto* play = d().Find(n::kPlayButton);
    auto restColor = *d().ColorOf(n::kPlayButton);
    float restScale = play->GetTransform().LocalScale().x;
    ASSERT_TRUE(d().Press(n::kPlayButton));
    d().Step(2);
    EXPECT_LT(play->GetTransform().LocalScale().x, restScale);
    EXPECT_NE(*d().ColorOf(n::kPlayButton), restColor);
    // Sliding off before letting go restores the look and clicks nothing.
    auto away = d().ScreenPointOf("NaslovMath");
    ASSERT_TRUE(away);
    d().ReleaseAt(*away);
    d().Step(2);
    EXPECT_FLOAT_EQ(play->GetTransform().LocalScale().x, restScale);
    EXPECT_EQ(*d().ColorOf(n::kPlayButton), restColor);
    EXPECT_TRUE(d().IsShown(n::kEntryDialog));
}

}  // namespace
}  // namespace menutest
