// The narrow-screen canvas rule: above a height-to-width ratio of 2.167 the
// menu canvas follows the width, and its main button stays on screen.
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

TEST_F(MenuTest, NarrowScreensMatchTheCanvasWidth) {
    struct Case {
        int width, height;
        float match;
    };
    for (Case c :
         {Case{1080, 2400, 0.0f}, Case{1080, 2340, 1.0f}, Case{1080, 1920, 1.0f}, Case{1920, 1080, 1.0f}}) {
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
        Start(c.width, c.height);
        ASSERT_TRUE(d().LoadScene(shared::Scenes::kMainScene));
        auto* canvas = d().Find(n::kCanvas)->GetComponent<engine::Canvas>();
        EXPECT_FLOAT_EQ(canvas->matchWidthOrHeight, c.match);
        // The main button stays on screen whichever rule applies.
        auto p = d().ScreenPointOf(n::kPlayButton);
        ASSERT_TRUE(p);
        EXPECT_GT(p->x, 0);
        EXPECT_LT(p->x, static_cast<float>(c.width));
        ASSERT_TRUE(d().Tap(n::kPlayButton));
        EXPECT_TRUE(d().IsShown(n::kOptionsDialog));
    }
}

}  // namespace
}  // namespace menutest
