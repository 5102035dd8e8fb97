// The pause dialog: Continue hands the duel back, Restart and Main menu ask for
// one ad (when the ad orchestration object exists) and change the scene.
#include <gtest/gtest.h>

#include "DuelFixture.h"

using duel_test::DuelTest;
using engine::KeyCode;

namespace {

// Puts a running duel behind the pause dialog and leaves it by each button, from either player's
// side. OpenPause gives the common starting point, a duel with one point scored and the dialog
// open, and ExpectFreshDuel checks that a restart has gone back to the count-down. The tests also
// hold that pausing does not stop the duel's clock.
class PauseDialogTest : public DuelTest {
protected:
    void OpenPause() {
        StartDuel();
        // One point for the bottom player makes the outcomes distinguishable: Continue must keep
        // the 1, Restart must bring back 0.
        Score(true);
        ASSERT_TRUE(d.Tap("PauseButtonSprite"));
        ASSERT_TRUE(d.IsShown("PauseDialog"));
    }
    void ExpectFreshDuel() {
        EXPECT_EQ(d.CurrentScene(), "GamePlayScene");
        EXPECT_EQ(d.Label("ScoreDole"), "0");
        EXPECT_EQ(d.Label("ScoreGore"), "0");
        EXPECT_EQ(d.Label("TekstBrojDole"), "3");
        EXPECT_TRUE(d.IsShown("OdbrojavanjeCelo"));
        EXPECT_FALSE(d.IsShown("DugmiciSveMath"));
        EXPECT_FALSE(d.IsShown("PauseDialog"));
        EXPECT_TRUE(d.IsShown("PauseButtonSprite"));
    }
};

}  // namespace

TEST_F(PauseDialogTest, ContinueBringsBackThePauseButtonAndEscapeStillPauses) {
    OpenPause();
    EXPECT_FALSE(d.IsShown("PauseButtonSprite"));
    ASSERT_TRUE(d.Tap("DugmeContinue"));
    EXPECT_FALSE(d.IsShown("PauseDialog"));
    EXPECT_TRUE(d.IsShown("PauseButtonSprite"));
    // The dialog and the button have switched by the time the tap returns; pauza is read after one
    // more frame.
    d.Step();
    EXPECT_FALSE(M()->pauza);
    EXPECT_EQ(d.Label("ScoreDole"), "1") << "the duel goes on";
    EXPECT_GE(Count("sounds/click"), 1) << "dialog buttons click";
    d.PressKey(KeyCode::Escape);
    EXPECT_TRUE(d.IsShown("PauseDialog"));
}

TEST_F(PauseDialogTest, DuelRunsOnBehindTheDialog) {
    StartDuel();
    ASSERT_TRUE(d.Tap(Correct(true)));
    // Pausing inside the half second after a correct answer leaves that wait running, so 0.6 s
    // later the next question is open under the dialog.
    ASSERT_TRUE(d.Tap("PauseButtonSprite"));
    d.Advance(0.6f);
    EXPECT_FALSE(M()->pogodioNeko) << "the next question came while paused";
    EXPECT_TRUE(d.IsShown("PauseDialog"));
}

TEST_F(PauseDialogTest, RestartAndMainMenuWithAndWithoutKomunikacija) {
    struct Case {
        const char* button;
        const char* scene;
        bool orchestration;
    };
    const Case cases[] = {{"DugmeRestartPauza", "GamePlayScene", false},
                          {"DugmeRestartPauza", "GamePlayScene", true},
                          {"DugmeMenuPauza", "MainScene", false},
                          {"DugmeMenuPauza", "MainScene", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << c.button << (c.orchestration ? " with" : " without") << " Komunikacija");
        auto& settings = Settings();
        settings.subtraction = true;
        // Taken with subtraction switched on, so the comparison after the scene change shows that
        // the player's choices survive it.
        std::string json = settings.GetJson();
        duel_test::KomunikacijaDouble* orchestrationDouble = c.orchestration ? AddKomunikacija() : nullptr;
        OpenPause();
        // Clears what opening the duel logged, so the messages checked below come from the tap
        // alone.
        d.Logs().Clear();
        ASSERT_TRUE(d.Tap(c.button));
        EXPECT_EQ(d.CurrentScene(), c.scene);
        if (orchestrationDouble) {
            // The dialog button and the duel's release test both react to the tap: one ad request.
            EXPECT_EQ(orchestrationDouble->requests, std::vector<std::string>{"gameOver"});
            // The second of the two reactions is turned away with this message, which is why the
            // list above holds one entry and not two.
            EXPECT_TRUE(d.Logs().Contains("already requested"));
            // The double survives the scene change and would otherwise still be there for the next
            // case, which runs without one.
            engine::GameObject::Destroy(orchestrationDouble->GetGameObject());
        }
        if (orchestrationDouble)
            EXPECT_FALSE(d.Logs().Contains("PrikaziReklamu"));
        else
            EXPECT_TRUE(d.Logs().Contains("answers PrikaziReklamu here; skipped"))
                << "no message without a receiver";
        EXPECT_EQ(settings.GetJson(), json);
        if (std::string(c.scene) == "GamePlayScene")
            ExpectFreshDuel();
        d.Step();
    }
}

TEST_F(PauseDialogTest, TheTopPlayerHasTheSameButtonsTheirWayUp) {
    OpenPause();
    EXPECT_EQ(d.Label("PauzaNaslov"), "Paused");
    EXPECT_EQ(d.Label("PauzaNaslovGore"), "Paused");
    // Compared with the bottom button, not with a fixed text, so the two must agree whatever the
    // wording is.
    EXPECT_EQ(d.Label("DugmeContinueGore"), d.Label("DugmeContinue"));
    ASSERT_TRUE(d.Tap("DugmeContinueGore"));
    EXPECT_FALSE(d.IsShown("PauseDialog"));
    EXPECT_TRUE(d.IsShown("PauseButtonSprite"));
    // Continue closed the dialog, so it is opened again to try the top player's other button.
    d.PressKey(KeyCode::Escape);
    ASSERT_TRUE(d.IsShown("PauseDialog"));
    ASSERT_TRUE(d.Tap("DugmeMenuPauzaGore"));
    EXPECT_EQ(d.CurrentScene(), "MainScene");
}
