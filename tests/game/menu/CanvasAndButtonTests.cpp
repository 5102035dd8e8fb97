// The supporting pieces of the menu: the narrow-screen canvas rule and the
// click feedback of a button.
#include <gtest/gtest.h>

#include "engine/Canvas.h"
#include "game/menu/MainSceneNames.h"
#include "game/menu/MenuFixture.h"
#include "game/menu/RegularButtonInstance.h"
#include "game/menu/SoundManager.h"

namespace n = menu::names;

namespace menutest {
namespace {

// A height of 2400 on a width of 1080 gives a ratio of about 2.22 and a match of 0, which follows
// the width. A height of 2340 gives about 2.1667, just short of the 2.167 limit, and keeps 1,
// which follows the height. These two rows pin the limit from both sides.
TEST_F(MenuTest, NarrowScreensMatchTheCanvasWidth) {
    struct Case {
        int width, height;
        float match;
    };
    for (Case c :
         {Case{1080, 2400, 0.0f}, Case{1080, 2340, 1.0f}, Case{1080, 1920, 1.0f}, Case{1920, 1080, 1.0f}}) {
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
        Start(c.width, c.height);
        ASSERT_TRUE(d().LoadScene(n::kScene));
        auto* canvas = d().Find(n::kCanvas)->GetComponent<engine::Canvas>();
        EXPECT_FLOAT_EQ(canvas->matchWidthOrHeight, c.match);
        // The main button stays on screen whichever rule applies.
        auto p = d().ScreenPointOf(n::kDugmePlay);
        ASSERT_TRUE(p);
        EXPECT_GT(p->x, 0);
        EXPECT_LT(p->x, static_cast<float>(c.width));
        // A point inside the width is not enough, so the tap shows that the button also takes
        // input at this shape.
        ASSERT_TRUE(d().Tap(n::kDugmePlay));
        EXPECT_TRUE(d().IsShown(n::kOptionsDialog));
    }
}

// Both taps go to the same button in one run and the list of sounds keeps growing, so a size of 1
// at the end means that only the second tap was heard.
TEST_F(MenuTest, ButtonsClickOnlyWithSoundWhenAsked) {
    ASSERT_TRUE(d().LoadScene(n::kScene));
    auto* click = d().Find(n::kDugmeViseIgara)->GetComponent<menu::RegularButtonInstance>();
    ASSERT_NE(click, nullptr);
    click->playSoundOnClick = false;
    ASSERT_TRUE(d().Tap(n::kDugmeViseIgara));
    EXPECT_TRUE(d().SoundsPlayed().empty());
    click->playSoundOnClick = true;
    ASSERT_TRUE(d().Tap(n::kDugmeViseIgara));
    EXPECT_EQ(d().SoundsPlayed().size(), 1u);
}

TEST_F(MenuTest, AHeldButtonLooksPressed) {
    ASSERT_TRUE(d().LoadScene(n::kScene));
    auto* play = d().Find(n::kDugmePlay);
    // The resting colour is copied, not pointed to, because the press changes the object it is
    // read from.
    auto restColor = *d().ColorOf(n::kDugmePlay);
    float restScale = play->GetTransform().LocalScale().x;
    ASSERT_TRUE(d().Press(n::kDugmePlay));
    d().Step(2);
    EXPECT_LT(play->GetTransform().LocalScale().x, restScale);
    EXPECT_NE(*d().ColorOf(n::kDugmePlay), restColor);
    // Sliding off before letting go restores the look and clicks nothing.
    auto away = d().ScreenPointOf("NaslovMath");
    ASSERT_TRUE(away);
    d().ReleaseAt(*away);
    d().Step(2);
    EXPECT_FLOAT_EQ(play->GetTransform().LocalScale().x, restScale);
    EXPECT_EQ(*d().ColorOf(n::kDugmePlay), restColor);
    // Had the release counted as a click on Play, the options dialog would have replaced this one.
    EXPECT_TRUE(d().IsShown(n::kEntryDialog));
}

}  // namespace
}  // namespace menutest
