// The game-over dialog after a won duel: New game and Main menu, each asking
// for one ad when the ad orchestration object exists.
#include <gtest/gtest.h>

#include "DuelFixture.h"

namespace {
// Each test starts a duel, scores one side to ten points through Score, and lets the clock run
// past the win before it touches the dialog. What follows is read back through d: the current
// scene, the labels, which objects are shown. Where AddKomunikacija put a double in place, its
// recorded requests are read too.
class GameOverDialogTest : public duel_test::DuelTest {};
}  // namespace

TEST_F(GameOverDialogTest, NewGameAndMainMenuWithAndWithoutKomunikacija) {
    struct Case {
        const char* button;
        const char* scene;
        bool orchestration;
    };
    const Case cases[] = {{"DugmeRestartKraj", "GamePlayScene", false},
                          {"DugmeRestartKraj", "GamePlayScene", true},
                          {"DugmeMenuKraj", "MainScene", false},
                          {"DugmeMenuKraj", "MainScene", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << c.button << (c.orchestration ? " with" : " without") << " Komunikacija");
        duel_test::KomunikacijaDouble* orchestrationDouble = c.orchestration ? AddKomunikacija() : nullptr;
        StartDuel();
        // False scores for the top player, so ScoreGore stands at 10 when the dialog opens and the
        // later check for "0" proves a real reset.
        for (int i = 0; i < 10; ++i)
            Score(false);
        d.Advance(4.0f);
        ASSERT_TRUE(d.IsShown("GameOverDialog"));
        EXPECT_FALSE(d.IsShown("PauseButtonSprite"));
        EXPECT_EQ(d.Label("GameOverDialog"), "Well played!");
        ASSERT_TRUE(d.Tap(c.button));
        EXPECT_EQ(d.CurrentScene(), c.scene);
        if (orchestrationDouble) {
            // Comparing the whole list catches a second request as well as a missing one.
            EXPECT_EQ(orchestrationDouble->requests, std::vector<std::string>{"gameOver"});
            // The double outlives the scene change, so it is removed by hand; otherwise the next
            // case, which expects none, would still find it.
            engine::GameObject::Destroy(orchestrationDouble->GetGameObject());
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
    duel_test::KomunikacijaDouble* orchestrationDouble = AddKomunikacija();
    StartDuel();
    d.PressKey(engine::KeyCode::Return);  // no effect while the duel runs
    EXPECT_TRUE(orchestrationDouble->requests.empty());
    for (int i = 0; i < 10; ++i)
        Score(false);
    d.Advance(4.0f);
    ASSERT_TRUE(d.IsShown("GameOverDialog"));
    EXPECT_EQ(d.Label("KrajTasteri"), "Enter: new game   Esc: main menu");
    d.PressKey(engine::KeyCode::Return);
    EXPECT_EQ(d.CurrentScene(), "GamePlayScene");
    EXPECT_EQ(orchestrationDouble->requests, std::vector<std::string>{"gameOver"});
    EXPECT_TRUE(d.IsShown("OdbrojavanjeCelo"));
    EXPECT_EQ(d.Label("ScoreDole"), "0");
}

TEST_F(GameOverDialogTest, EachPlayerReadsWhoWonAndTheScoreTheirWayUp) {
    StartDuel();
    for (int i = 0; i < 3; ++i)
        Score(true);
    for (int i = 0; i < 9; ++i)
        Score(false);
    // The tenth point is tapped directly, so the answers can be seen leaving before any further
    // time passes.
    ASSERT_TRUE(d.Tap(Correct(false)));
    EXPECT_FALSE(d.IsShown("DugmiciSveMath")) << "the winning question's answers leave with its panels";
    d.Advance(4.6f);
    ASSERT_TRUE(d.IsShown("GameOverDialog"));
    EXPECT_FALSE(d.IsShown("DugmiciSveMath"));
    // The bottom player lost 3 to 10, so the bottom card shows only the losing text and the top
    // card only the winning one. Each card puts its reader's own score first.
    EXPECT_TRUE(d.IsShown("KrajPoraz"));
    EXPECT_FALSE(d.IsShown("KrajPobeda"));
    EXPECT_TRUE(d.IsShown("KrajPobedaGore"));
    EXPECT_FALSE(d.IsShown("KrajPorazGore"));
    EXPECT_EQ(d.Label("KrajPobedaGore"), "You won!");
    EXPECT_EQ(d.Label("KrajPoraz"), "Your friend won!");
    EXPECT_EQ(d.Label("KrajRezultat"), "3 : 10");
    EXPECT_EQ(d.Label("KrajRezultatGore"), "10 : 3");
    // The top card is the bottom one turned half a turn, so its buttons lie mirrored.
    auto bottom = d.ScreenPointOf("DugmeRestartKraj"), top = d.ScreenPointOf("DugmeRestartKrajGore");
    ASSERT_TRUE(bottom && top);
    // A half turn about the centre of a 1080 by 1920 screen takes (x, y) to (1080 - x, 1920 - y).
    // A button at (300, 500) would pair with (780, 1420), so the sums are the screen's sides.
    EXPECT_NEAR(bottom->x + top->x, 1080, 1);
    EXPECT_NEAR(bottom->y + top->y, 1920, 1);
    ASSERT_TRUE(d.Tap("DugmeRestartKrajGore"));
    EXPECT_EQ(d.CurrentScene(), "GamePlayScene");
    EXPECT_EQ(d.Label("ScoreDole"), "0");
}
