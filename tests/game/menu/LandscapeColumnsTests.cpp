// The menus on a landscape screen, as a family sees them: the entry dialog's
// title on the left and its buttons on the right, the options card's
// difficulties and operations on the left and who plays, the points to win,
// Back and Play on the right, the older menu's logo beside its buttons and its
// second page in two columns, all larger than the portrait column would draw
// them; turned back to portrait, everything stands where it stood.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "game/menu/MainSceneNames.h"
#include "game/menu/MenuFixture.h"
#include "support/ScreenChecks.h"

namespace {

using menutest::MenuTest;

/// The screen box of a menu button by its name (an engine button's size).
support::Box ButtonBox(backend::HeadlessDriver& d, const std::string& name) {
    engine::GameObject* o = d.Find(name);
    auto* button = o ? o->GetComponent<engine::Button>() : nullptr;
    return button ? support::ScreenBox(o, button->size) : support::Box{};
}

float CenterX(const support::Box& b) {
    return (b.minX + b.maxX) / 2;
}

TEST_F(MenuTest, ALandscapeScreenShowsTheMenusInTwoColumnsThatUseTheWidth) {
    Start(1280, 720);
    ASSERT_TRUE(Open("MainScene"));
    d().Advance(0.3f);
    float w = 1280;
    support::Box title = support::LabelBox(d().Find("NaslovFaceOff")->GetComponent<engine::TextLabel>());
    support::Box play = ButtonBox(d(), menu::names::kPlayButton);
    EXPECT_LT(CenterX(title), w / 2);
    EXPECT_GT(play.minX, w / 2);
    // The Play button is a good part of the screen's width, not a narrow column's.
    EXPECT_GT(play.Width(), w * 0.25f);
    for (const char* name :
         {menu::names::kTutorialButton, menu::names::kMoreGamesButton, menu::names::kPrivacyButton}) {
        support::Box b = ButtonBox(d(), name);
        EXPECT_GT(b.minX, w / 2) << name;
        EXPECT_TRUE(b.Inside(1280, 720)) << name;
    }

    d().Prefs().SetString("tutorial", "a");
    ASSERT_TRUE(d().Tap(menu::names::kPlayButton));
    ASSERT_TRUE(d().IsShown(menu::names::kOptionsDialog));
    d().Step();
    for (int i = 0; i < 4; ++i) {
        support::Box difficulty = ButtonBox(d(), menu::names::kDifficultyUnselected[i]);
        support::Box operation = ButtonBox(d(), menu::names::kOperationButtons[i]);
        EXPECT_LT(difficulty.maxX, w / 2) << i;
        EXPECT_LT(operation.maxX, w / 2) << i;
        EXPECT_TRUE(operation.Inside(1280, 720)) << i;
    }
    for (const char* name : {menu::names::kModeUnselected[1], menu::names::kPointsPlus[1]}) {
        support::Box b = ButtonBox(d(), name);
        EXPECT_GT(b.minX, w / 2) << name;
        EXPECT_TRUE(b.Inside(1280, 720)) << name;
    }
    support::Box optionsPlay = ButtonBox(d(), menu::names::kOptionsPlayButton);
    EXPECT_GT(optionsPlay.minX, w / 2);
    EXPECT_TRUE(optionsPlay.Inside(1280, 720));
    // Still a working card: a tap on an operation toggles it.
    ASSERT_TRUE(d().Tap(menu::names::kOperationButtons[2]));
    EXPECT_TRUE(d().IsShown(menu::names::kCheckMarks[2]));
}

TEST_F(MenuTest, TheOlderMenusPagesStandSideBySideOnALandscapeScreen) {
    Start(1280, 720);
    ASSERT_TRUE(Open("LegacyMenu"));
    d().Advance(1.5f);
    support::Box logo = support::ScreenBox(d().Find("Logo"), {4.2f, 4.2f});
    support::Box start = support::ScreenBox(d().Find("Dugme1"), {8.2f, 2.3f});
    EXPECT_LT(logo.maxX, 640);
    EXPECT_GT(start.minX, 640);
    EXPECT_GT(start.Width(), 1280 * 0.3f);

    ASSERT_TRUE(d().Tap("Dugme1"));
    ASSERT_TRUE(d().IsShown("DrugiMeniStrana"));
    d().Step();
    support::Box easy = support::ScreenBox(d().Find("DugmeTezina1"), {4.4f, 1.7f});
    support::Box play = support::ScreenBox(d().Find("DugmePlay"), {8.0f, 2.4f});
    EXPECT_LT(easy.maxX, 640);
    EXPECT_GT(play.minX, 640);
    EXPECT_TRUE(play.Inside(1280, 720));
    // The card behind them holds both columns.
    support::Box card =
        support::ScreenBox(d().Find("DrugiMeniKartica"),
                           d().Find("DrugiMeniKartica")->GetComponent<engine::SpriteRenderer>()->size);
    EXPECT_LT(card.minX, easy.minX);
    EXPECT_GT(card.maxX, play.maxX);
}

TEST_F(MenuTest, TurningTheScreenBackToPortraitRestoresTheColumn) {
    auto boxes = [&] {
        std::map<std::string, support::Box> found;
        for (const char* name :
             {menu::names::kPlayButton, menu::names::kTutorialButton, menu::names::kBackButton,
              menu::names::kOptionsPlayButton, menu::names::kOperationButtons[0]})
            found[name] = ButtonBox(d(), name);
        return found;
    };
    Start(1080, 1920);
    ASSERT_TRUE(Open("MainScene"));
    d().Prefs().SetString("tutorial", "a");
    d().Advance(0.3f);
    ASSERT_TRUE(d().Tap(menu::names::kPlayButton));
    d().Step();
    // Boxes are only measured on shown objects, so show both dialogs' buttons in turn.
    auto portraitOptions = boxes();
    ASSERT_TRUE(d().Tap(menu::names::kBackButton));
    d().Step();
    auto portraitEntry = boxes();

    d().Backend().Resize(1920, 1080);
    d().Step();
    EXPECT_GT(ButtonBox(d(), menu::names::kPlayButton).minX, 960);
    d().Backend().Resize(1080, 1920);
    d().Step();
    auto entryAgain = boxes();
    for (const char* name : {menu::names::kPlayButton, menu::names::kTutorialButton}) {
        EXPECT_NEAR(entryAgain[name].minX, portraitEntry[name].minX, 0.5f) << name;
        EXPECT_NEAR(entryAgain[name].minY, portraitEntry[name].minY, 0.5f) << name;
        EXPECT_NEAR(entryAgain[name].Width(), portraitEntry[name].Width(), 0.5f) << name;
    }
    ASSERT_TRUE(d().Tap(menu::names::kPlayButton));
    d().Step();
    auto optionsAgain = boxes();
    for (const char* name :
         {menu::names::kBackButton, menu::names::kOptionsPlayButton, menu::names::kOperationButtons[0]}) {
        EXPECT_NEAR(optionsAgain[name].minX, portraitOptions[name].minX, 0.5f) << name;
        EXPECT_NEAR(optionsAgain[name].minY, portraitOptions[name].minY, 0.5f) << name;
    }
}

}  // namespace
