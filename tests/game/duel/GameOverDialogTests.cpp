// The game-over dialog after a won duel: New game and Main menu, each asking
// for one ad when the ad orchestration object exists.
#include <gtest/gtest.h>

#include "DuelFixture.h"

namespace {
class GameOverDialogTest : public duel_test::DuelTest {};
}  // namespace

TEST_F(GameOverDialogTest, NewGameAndMainMenuWithAndWithoutKomunikacija) {
    struct Slucaj {
        const char* button;
        const char* scene;
        bool komunikacija;
    };
    const Slucaj slucajevi[] = {{"DugmeRestartKraj", "GamePlayScene", false},
                                {"DugmeRestartKraj", "GamePlayScene", true},
                                {"DugmeMenuKraj", "MainScene", false},
                                {"DugmeMenuKraj", "MainScene", true}};
    for (const Slucaj& c : slucajevi) {
        SCOPED_TRACE(testing::Message()
                     << c.button << (c.komunikacija ? " with" : " without") << " Komunikacija");
        duel_test::KomunikacijaDouble* kom = c.komunikacija ? AddKomunikacija() : nullptr;
        StartDuel();
        for (int i = 0; i < 10; ++i)
            Score(false);
        d.Advance(4.0f);
        ASSERT_TRUE(d.IsShown("GameOverDialog"));
        EXPECT_FALSE(d.IsShown("PauseButtonSprite"));
        EXPECT_EQ(d.Label("GameOverDialog"), "Well played!");
        ASSERT_TRUE(d.Tap(c.button));
        EXPECT_EQ(d.CurrentScene(), c.scene);
        if (kom) {
            EXPECT_EQ(kom->zahtevi, std::vector<std::string>{"gameOver"});
            engine::GameObject::Destroy(kom->GetGameObject());
        }
        if (std::string(c.scene) == "GamePlayScene") {
            EXPECT_EQ(d.Label("ScoreGore"), "0");
            EXPECT_TRUE(d.IsShown("OdbrojavanjeCelo"));
            EXPECT_FALSE(d.IsShown("GameOverDialog"));
            EXPECT_TRUE(d.IsShown("PauseButtonSprite"));
        }
        d.Step();
    }
}

TEST_F(GameOverDialogTest, EnterStartsANewGameFromTheKeyboard) {
    duel_test::KomunikacijaDouble* kom = AddKomunikacija();
    StartDuel();
    d.PressKey(engine::KeyCode::Return);  // no effect while the duel runs
    EXPECT_TRUE(kom->zahtevi.empty());
    for (int i = 0; i < 10; ++i)
        Score(false);
    d.Advance(4.0f);
    ASSERT_TRUE(d.IsShown("GameOverDialog"));
    EXPECT_EQ(d.Label("KrajTasteri"), "Enter: new game   Esc: main menu");
    d.PressKey(engine::KeyCode::Return);
    EXPECT_EQ(d.CurrentScene(), "GamePlayScene");
    EXPECT_EQ(kom->zahtevi, std::vector<std::string>{"gameOver"});
    EXPECT_TRUE(d.IsShown("OdbrojavanjeCelo"));
    EXPECT_EQ(d.Label("ScoreDole"), "0");
}
