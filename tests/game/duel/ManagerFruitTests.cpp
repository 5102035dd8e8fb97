// Whole duels played headless by tapping the named buttons: the count-down,
// scoring and its floor, the pause after a correct answer, the win, several
// fingers in one frame, Escape in each state, and the answer keys.
#include <gtest/gtest.h>

#include "DuelFixture.h"
#include "engine/input/Input.h"
#include "engine/scene/Physics.h"

using duel_test::DuelTest;
using engine::Color;
using engine::KeyCode;

// Drives duels through d and reads the result from labels, colours, sounds and the manager that
// M() returns. StartDuel brings a test to open play, Score wins one point for a side, and Correct,
// Wrong and Slot name the buttons to tap; true means the bottom player, who has slots 1 to 3, and
// false the top player, who has slots 4 to 6. A correct answer closes the question for half a
// second, so the order of taps and advances matters: a tap made within that time counts for
// nothing.
TEST_F(DuelTest, CountDownTakesFourPointSevenSeconds) {
    ASSERT_TRUE(d.LoadScene("GamePlayScene"));
    EXPECT_TRUE(d.IsShown("OdbrojavanjeCelo"));
    EXPECT_FALSE(d.IsShown("DugmiciSveMath"));
    EXPECT_FALSE(d.IsShown("PauseDialog"));
    EXPECT_FALSE(d.IsShown("GameOverDialog"));
    struct CountdownStep {
        float at;
        const char* number;
    };
    // Times from scene start, a little after each change.
    const CountdownStep steps[] = {{0.5f, "3"}, {1.5f, "3"}, {2.1f, "2"},
                                   {3.0f, "1"}, {4.0f, "0"}, {4.6f, "0"}};
    // The tally starts one frame in, and each pass advances only the difference to the next time:
    // about 0.483 s first, then 1.0 s.
    float now = 1.0f / 60;
    for (const CountdownStep& k : steps) {
        d.Advance(k.at - now);
        now = k.at;
        EXPECT_EQ(d.Label("TekstBrojDole"), k.number) << k.at;
        EXPECT_EQ(d.Label("TekstBrojGore"), k.number) << k.at;
        EXPECT_FALSE(d.IsShown("DugmiciSveMath")) << k.at;
    }
    EXPECT_EQ(Count("sounds/countdown"), 1);
    // This reaches 4.8 s, just past the end of the count-down.
    d.Advance(0.2f);
    EXPECT_FALSE(d.IsShown("OdbrojavanjeCelo"));
    EXPECT_TRUE(d.IsShown("DugmiciSveMath"));
    EXPECT_TRUE(M()->poceo);
    EXPECT_FALSE(d.Label("JednacinaDole").empty());
    EXPECT_EQ(d.Label("JednacinaDole"), d.Label("JednacinaGore"));
}

TEST_F(DuelTest, ButtonsShowTheCorrectAnswerInTheDrawnSlots) {
    // Set before the duel starts, so that questions of both signs can come up.
    Settings().subtraction = true;
    StartDuel();
    for (int round = 0; round < 6; ++round) {
        std::string eq = d.Label("JednacinaDole");
        int a = 0, b = 0;
        char op = 0;
        ASSERT_EQ(std::sscanf(eq.c_str(), "%d %c %d", &a, &op, &b), 3) << eq;
        // A question such as "7 - 3" is read as a = 7, op = '-', b = 3 and gives 4.
        int correct = op == '+' ? a + b : a - b;
        EXPECT_EQ(d.Label(Correct(true)), std::to_string(correct));
        EXPECT_EQ(d.Label(Correct(false)), std::to_string(correct));
        // The two rows may hold the numbers in a different order, so they are compared as
        // multisets, which ignore order but still count duplicates.
        std::multiset<std::string> bottom, top;
        for (int k = 1; k <= 3; ++k)
            bottom.insert(d.Label(Slot(k)));
        for (int k = 4; k <= 6; ++k)
            top.insert(d.Label(Slot(k)));
        EXPECT_EQ(bottom, top) << "both players see the same three numbers";
        // Alternating the scorer leaves three points each after six rounds, well short of the ten
        // that would end the duel.
        Score(round % 2 == 0);
    }
}

TEST_F(DuelTest, CorrectAnswerScoresFlashesAndBringsTheNextQuestion) {
    struct Case {
        bool bottom;
        const char* score;
        const char* other;
        const char* square;
    };
    const Case cases[] = {{true, "ScoreDole", "ScoreGore", "KockicaDole"},
                          {false, "ScoreGore", "ScoreDole", "KockicaGore"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.score);
        StartDuel();
        // The finger stays down here, which shows that the answer counts on the press and does not
        // wait for the release.
        ASSERT_TRUE(d.Press(Correct(c.bottom)));
        d.Step();
        EXPECT_EQ(d.Label(c.score), "1");
        EXPECT_EQ(d.Label(c.other), "0");
        EXPECT_EQ(d.ColorOf(c.square), Color::Green());
        EXPECT_EQ(d.SoundsPlayed().back(), "sounds/correct");
        // Both panels leave, although only one player answered, because the two share one
        // question.
        EXPECT_TRUE(M()->MathDole->IsPlaying("OdlaziDole"));
        EXPECT_TRUE(M()->MathGore->IsPlaying("OdlaziGore"));
        d.Release(Correct(c.bottom));
        d.Advance(0.35f);
        EXPECT_EQ(d.ColorOf(c.square), Color::White());
        // With the 0.35 s before it this makes 0.55 s, just past the half-second pause, so the
        // next question has arrived.
        d.Advance(0.2f);
        EXPECT_FALSE(M()->pogodioNeko) << "the next question is open";
        EXPECT_EQ(M()->MathDole->LastPlayed(), "DolaziDole");
        EXPECT_EQ(M()->MathGore->LastPlayed(), "DolaziGore");
    }
}

TEST_F(DuelTest, WrongAnswerCostsAPointButNeverBelowZero) {
    for (bool bottom : {true, false}) {
        SCOPED_TRACE(bottom ? "bottom" : "top");
        StartDuel();
        const char* score = bottom ? "ScoreDole" : "ScoreGore";
        const char* square = bottom ? "KockicaDole" : "KockicaGore";
        auto* label = d.Find(score)->GetComponent<engine::TextLabel>();
        // The score is already "0" at this point, so only a planted text can show that the penalty
        // writes the label again.
        label->text = "stale";
        ASSERT_TRUE(d.Tap(Wrong(bottom)));
        EXPECT_EQ(d.Label(score), "0") << "rewritten even at 0";
        EXPECT_EQ(d.ColorOf(square), Color::Red());
        EXPECT_EQ(d.SoundsPlayed().back(), "sounds/wrong");
        EXPECT_FALSE(M()->pogodioNeko) << "the question stays open";
        d.Advance(0.35f);
        EXPECT_EQ(d.ColorOf(square), Color::White());

        // Two points give the penalty room to show: the three wrong taps that follow take the
        // score from 2 to 1, to 0, and then leave it at 0. They can all land on one question
        // because a wrong answer does not close it.
        Score(bottom);
        Score(bottom);
        ASSERT_EQ(d.Label(score), "2");
        ASSERT_TRUE(d.Tap(Wrong(bottom)));
        EXPECT_EQ(d.Label(score), "1");
        ASSERT_TRUE(d.Tap(Wrong(bottom)));
        ASSERT_TRUE(d.Tap(Wrong(bottom)));
        EXPECT_EQ(d.Label(score), "0");
    }
}

TEST_F(DuelTest, TapsDuringTheHalfSecondPauseCountForNothing) {
    StartDuel();
    std::string question = d.Label("JednacinaDole");
    // The button name is taken before the tap, while the question is still open.
    std::string taken = Correct(true);
    ASSERT_TRUE(d.Tap(taken));
    ASSERT_EQ(d.Label("ScoreDole"), "1");
    for (int k = 1; k <= 6; ++k)
        ASSERT_TRUE(d.Tap(Slot(k)));
    // All six buttons were tapped, right and wrong ones for both players, so neither a second
    // point nor a penalty gets through.
    EXPECT_EQ(d.Label("ScoreDole"), "1");
    EXPECT_EQ(d.Label("ScoreGore"), "0");
    EXPECT_EQ(d.Label("JednacinaDole"), question) << "still inside the 0.5 s";
    EXPECT_EQ(Count("sounds/wrong"), 0);
}

TEST_F(DuelTest, NinthToTenthPointWinsAndShowsTheGameOverDialog) {
    for (bool bottom : {true, false}) {
        SCOPED_TRACE(bottom ? "bottom" : "top");
        StartDuel();
        // Stops at nine so that the deciding tap can be made by hand and the moments after it
        // checked one by one.
        for (int i = 0; i < 9; ++i)
            Score(bottom);
        const char* score = bottom ? "ScoreDole" : "ScoreGore";
        const char* banner = bottom ? "WinerDole" : "WinerGore";
        ASSERT_EQ(d.Label(score), "9");
        EXPECT_FALSE(d.IsShown(banner));
        std::string last = d.Label("JednacinaDole");
        // The check below looks for an increase of one, so a win sound logged in the first pass
        // does not disturb the second.
        int winSounds = Count("sounds/win");
        ASSERT_TRUE(d.Tap(Correct(bottom)));
        EXPECT_EQ(d.Label(score), "10");
        // Once the half-second pause is over the win begins, where after an earlier point the next
        // question would have come.
        d.Advance(0.6f);
        EXPECT_FALSE(M()->poceo);
        EXPECT_EQ(d.Label("JednacinaDole"), last) << "no new question after the tenth point";
        // The leaving clip is still the last one played, so the panels were not brought back in.
        EXPECT_EQ(M()->MathDole->LastPlayed(), "OdlaziDole");
        EXPECT_TRUE(d.IsShown(banner));
        EXPECT_FALSE(d.IsShown(bottom ? "WinerGore" : "WinerDole"));
        EXPECT_GT(
            d.Find(bottom ? "WinDole" : "WinGore")->GetComponent<engine::ParticleSystem>()->ParticleCount(),
            0);
        EXPECT_EQ(Count("sounds/win"), winSounds + 1);
        // Taps during the win change nothing.
        ASSERT_TRUE(d.Tap(Wrong(!bottom)));
        EXPECT_EQ(d.Label(bottom ? "ScoreGore" : "ScoreDole"), "0");
        // The pause button is still on screen during the win, but pressing it no longer opens the
        // dialog.
        ASSERT_TRUE(d.Tap("PauseButtonSprite"));
        EXPECT_FALSE(d.IsShown("PauseDialog"));
        // 0.6 + 3.7 puts this about 4.3 s after the winning tap, and the next advance at about 4.5
        // s; the dialog has to appear between the two.
        d.Advance(3.7f);
        EXPECT_FALSE(d.IsShown("GameOverDialog"));
        d.Advance(0.2f);
        EXPECT_TRUE(d.IsShown("GameOverDialog"));
        EXPECT_FALSE(d.IsShown(banner));
        EXPECT_FALSE(d.IsShown("PauseButtonSprite"));
    }
}

TEST_F(DuelTest, PauseDuringTheLastHalfSecondGivesWayToTheWin) {
    StartDuel();
    for (int i = 0; i < 9; ++i)
        Score(true);
    ASSERT_TRUE(d.Tap(Correct(true)));
    // The duel still counts as running in the half second after the tenth point, so the pause
    // dialog does open. The win must then close it and clear pauza, or it would lie over the
    // celebration and the game-over dialog.
    ASSERT_TRUE(d.Tap("PauseButtonSprite"));
    ASSERT_TRUE(d.IsShown("PauseDialog"));
    d.Advance(0.6f);
    EXPECT_FALSE(d.IsShown("PauseDialog"));
    EXPECT_FALSE(M()->pauza);
    EXPECT_TRUE(d.IsShown("WinerDole"));
    d.Advance(4.0f);
    EXPECT_TRUE(d.IsShown("GameOverDialog"));
    EXPECT_FALSE(d.IsShown("PauseDialog"));
    EXPECT_FALSE(d.IsShown("PauseButtonSprite"));
}

TEST_F(DuelTest, TwoFingersInOneFrameTheFirstListedWins) {
    struct Case {
        bool firstBottom;
        const char* winner;
        const char* loser;
    };
    for (const Case& c : {Case{true, "ScoreDole", "ScoreGore"}, Case{false, "ScoreGore", "ScoreDole"}}) {
        SCOPED_TRACE(c.winner);
        StartDuel();
        // No step runs between the two presses, so both arrive in the same frame, in the order
        // they were put down. The first closes the question and the second, though also correct,
        // finds it closed.
        ASSERT_TRUE(d.FingerDownOn(1, Correct(c.firstBottom)));
        ASSERT_TRUE(d.FingerDownOn(2, Correct(!c.firstBottom)));
        d.Step();
        EXPECT_EQ(d.Label(c.winner), "1");
        EXPECT_EQ(d.Label(c.loser), "0");
        d.FingerUp(1, {0, 0});
        d.FingerUp(2, {0, 0});
        d.Step();
    }
}

TEST_F(DuelTest, WrongBeforeCorrectInOneFrameIsPenalisedAfterItIsIgnored) {
    StartDuel();
    // Two points for the top player keep the coming penalty visible; from 0 it would be hidden by
    // the floor.
    Score(false);
    Score(false);
    ASSERT_EQ(d.Label("ScoreGore"), "2");
    // The top player's wrong tap listed first costs a point.
    ASSERT_TRUE(d.FingerDownOn(1, Wrong(false)));
    ASSERT_TRUE(d.FingerDownOn(2, Correct(true)));
    d.Step();
    // The wrong press is handled while the question is still open, 2 to 1, and the correct press
    // after it still scores for the bottom player.
    EXPECT_EQ(d.Label("ScoreGore"), "1");
    EXPECT_EQ(d.Label("ScoreDole"), "1");
    d.FingerUp(1, {0, 0});
    d.FingerUp(2, {0, 0});
    // Waits out the pause, so that Correct and Wrong below name buttons of the new question.
    d.Advance(0.6f);
    // Listed after the correct one, it is ignored.
    ASSERT_TRUE(d.FingerDownOn(3, Correct(true)));
    ASSERT_TRUE(d.FingerDownOn(4, Wrong(false)));
    d.Step();
    EXPECT_EQ(d.Label("ScoreDole"), "2");
    EXPECT_EQ(d.Label("ScoreGore"), "1");
}

TEST_F(DuelTest, ReleaseBelongsToItsOwnFingerWhenAnotherLiftsFirst) {
    StartDuel();
    // One player rests a finger on an answer; the other presses pause.
    ASSERT_TRUE(d.FingerDownOn(1, Wrong(true)));
    d.Step();
    ASSERT_TRUE(d.FingerDownOn(2, "PauseButtonSprite"));
    d.Step();
    // The resting finger lifts first, so the pause finger moves up the touch list.
    d.FingerUp(1, {0, 0});
    d.Step();
    // Finger 2 was second in the list when it pressed and is first when it lifts. The press has to
    // be matched by finger id, not by place in the list, for the pause button to see its own
    // release.
    ASSERT_TRUE(d.FingerUpOn(2, "PauseButtonSprite"));
    d.Step();
    EXPECT_TRUE(d.IsShown("PauseDialog"));
}

TEST_F(DuelTest, AnswerCountsWhenTheFingerSlidesOff) {
    StartDuel();
    ASSERT_TRUE(d.FingerDownOn(7, Correct(true)));
    d.Step();
    // Any point off the answer button will do; the point was already won on the press, so where
    // the finger lifts does not matter.
    auto elsewhere = d.ScreenPointOf("KockicaDole");
    ASSERT_TRUE(elsewhere);
    d.FingerMove(7, *elsewhere);
    d.Step();
    d.FingerUp(7, *elsewhere);
    d.Step();
    EXPECT_EQ(d.Label("ScoreDole"), "1");
}

TEST_F(DuelTest, EscapeInEachState) {
    // During the count-down: straight to the menu.
    ASSERT_TRUE(d.LoadScene("GamePlayScene"));
    // Two seconds in, the count-down is still running, and Escape leaves without opening the pause
    // dialog.
    d.Advance(2.0f);
    d.PressKey(KeyCode::Escape);
    EXPECT_EQ(d.CurrentScene(), "MainScene");

    // During play: toggles the pause dialog and the pause button with it.
    StartDuel();
    d.PressKey(KeyCode::Escape);
    EXPECT_TRUE(d.IsShown("PauseDialog"));
    EXPECT_FALSE(d.IsShown("PauseButtonSprite"));
    EXPECT_TRUE(M()->pauza);
    d.PressKey(KeyCode::Escape);
    EXPECT_FALSE(d.IsShown("PauseDialog"));
    EXPECT_TRUE(d.IsShown("PauseButtonSprite"));
    EXPECT_FALSE(M()->pauza);
    EXPECT_EQ(d.CurrentScene(), "GamePlayScene");

    // After a win and on the game-over dialog: to the menu.
    for (float wait : {1.0f, 4.5f}) {
        SCOPED_TRACE(wait);
        StartDuel();
        for (int i = 0; i < 10; ++i)
            Score(true);
        d.Advance(wait);
        // One comparison serves both passes: at 1.0 s the win is still being celebrated and no
        // dialog is up, at 4.5 s it is.
        EXPECT_EQ(d.IsShown("GameOverDialog"), wait > 4);
        d.PressKey(KeyCode::Escape);
        EXPECT_EQ(d.CurrentScene(), "MainScene");
    }
}

TEST_F(DuelTest, PauseButtonOpensTheDialogOnlyWhilePlaying) {
    ASSERT_TRUE(d.LoadScene("GamePlayScene"));
    // Tapped during the count-down, when there is no play to pause; the button still clicks and
    // plays its press clip.
    ASSERT_TRUE(d.Tap("PauseButtonSprite"));
    EXPECT_FALSE(d.IsShown("PauseDialog"));
    EXPECT_EQ(Count("sounds/click"), 1) << "heard even when it cannot pause";
    EXPECT_EQ(d.Find("PauseButtonSprite")->GetComponent<engine::Animation>()->LastPlayed(), "Pritisak");
    d.Advance(4.8f);
    ASSERT_TRUE(d.Tap("PauseButtonSprite"));
    EXPECT_TRUE(d.IsShown("PauseDialog"));
    EXPECT_FALSE(d.IsShown("PauseButtonSprite"));
    // The dialog covers the answer buttons, by finger and by key.
    std::string score = d.Label("ScoreDole");
    ASSERT_TRUE(d.Tap(Correct(true)));
    // Slots count from 1 and answerKeys from 0, so the correct slot 3 is found at index 2.
    d.PressKey(M()->answerKeys[static_cast<std::size_t>(M()->pozGenerisanogResenja - 1)]);
    EXPECT_EQ(d.Label("ScoreDole"), score);
}

TEST_F(DuelTest, AnswerKeysPressTheirButtons) {
    StartDuel();
    // The keys are listed by slot: A, S, D for the bottom player's 1 to 3 and L, K, J for the top
    // player's 4 to 6.
    const char* expected[] = {"A", "S", "D", "L", "K", "J"};
    for (int k = 1; k <= 6; ++k) {
        EXPECT_EQ(d.Label("Taster" + std::to_string(k) + "Slovo"), expected[k - 1]);
        EXPECT_TRUE(d.IsShown("Taster" + std::to_string(k) + "Slovo"));
    }
    auto key = [&](int slot) { return M()->answerKeys[static_cast<std::size_t>(slot - 1)]; };
    d.PressKey(key(M()->pozGenerisanogResenja2));
    EXPECT_EQ(d.Label("ScoreGore"), "1");
    // The next question has to be open before Score can win a point on it.
    d.Advance(0.6f);
    Score(false);
    // A wrong key for the question now shown (Score moved on to the next one).
    int wrong = M()->pozGenerisanogResenja == 1 ? 2 : 1;
    d.PressKey(key(wrong));
    // The bottom score was 0 already, so it is the red square that shows the key was taken as a
    // wrong answer.
    EXPECT_EQ(d.Label("ScoreDole"), "0");
    EXPECT_EQ(d.ColorOf("KockicaDole"), Color::Red());
    // The wrong key left the question open, so the right one can still score on it.
    d.PressKey(key(M()->pozGenerisanogResenja));
    EXPECT_EQ(d.Label("ScoreDole"), "1");
}

// Dialog buttons act on release, and only when the press began on the same object, unlike the
// answer buttons, which count on the press.
TEST_F(DuelTest, ReleaseTestsNeedPressAndReleaseOnTheSameObject) {
    StartDuel();
    d.PressKey(KeyCode::Escape);
    ASSERT_TRUE(d.IsShown("PauseDialog"));
    // Down on Main menu, up elsewhere; then down elsewhere, up on Main menu.
    ASSERT_TRUE(d.Drag("DugmeMenuPauza", "DugmeContinue"));
    EXPECT_EQ(d.CurrentScene(), "GamePlayScene");
    ASSERT_TRUE(d.Drag("DugmeRestartPauza", "DugmeMenuPauza"));
    EXPECT_EQ(d.CurrentScene(), "GamePlayScene");
    // A restart would also end in GamePlayScene, so the dialog still being open is what shows that
    // neither button acted.
    EXPECT_TRUE(d.IsShown("PauseDialog"));
}

TEST_F(DuelTest, ButtonNamesWithoutASlotDigitAreIgnored) {
    StartDuel();
    // The name starts like an answer button's but ends in a letter, and the collider gives the tap
    // something to hit. The press must count as neither right nor wrong: no score, no flash, no
    // sound.
    auto* odd = d.Engine().ActiveScene().CreateObject("DugmeRezX");
    odd->GetTransform().SetLocalPosition({0, -8.8f, -0.5f});
    odd->AddComponent<engine::BoxCollider>()->size = {1, 0.5f, 0.2f};
    ASSERT_TRUE(d.Tap("DugmeRezX"));
    EXPECT_EQ(d.Label("ScoreDole"), "0");
    EXPECT_EQ(d.Label("ScoreGore"), "0");
    EXPECT_EQ(d.ColorOf("KockicaDole"), Color::White());
    EXPECT_EQ(Count("sounds/wrong"), 0);
}

TEST_F(DuelTest, StoredSettingsChooseOperationsAndLevel) {
    struct Case {
        const char* stored;
        const char* sign;  // every question shows it; empty for no question at all
    };
    // Unreadable text and values of the wrong type end in addition questions, while a number
    // outside the known levels, such as 7 or -1, gives a duel without questions.
    const Case cases[] = {
        {R"({"difficulty":0,"addition":false,"division":true})", "\xC3\xB7"},
        {R"({"difficulty":3,"addition":false,"multiplication":true})", " x "},
        {"garbage", " + "},
        {R"({"difficulty":"hard","subtraction":1})", " + "},
        {R"({"difficulty":7})", ""},
        {R"({"difficulty":-1})", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        // Resetting first keeps one case's choices out of the next, and loading must come before
        // the scene so that the duel starts with the stored values.
        Settings().ResetSettings();
        d.Prefs().SetString("gameSettingsSave", c.stored);
        Settings().LoadSettings();
        ASSERT_TRUE(d.LoadScene("GamePlayScene"));
        d.Advance(4.8f);
        ASSERT_TRUE(M()->poceo);
        // Without a question there are no answers to tap, so Score cannot be used; the duel has
        // still started, and Escape must still pause it.
        if (*c.sign == 0) {
            EXPECT_FALSE(d.IsShown("DugmiciSveMath"));
            EXPECT_EQ(d.Label("JednacinaDole"), "?") << "still the placeholder of the count-down";
            d.PressKey(KeyCode::Escape);
            EXPECT_TRUE(d.IsShown("PauseDialog"));
            continue;
        }
        // Five points split three to two, so the duel cannot end while the signs are being
        // checked.
        for (int i = 0; i < 5; ++i) {
            EXPECT_NE(d.Label("JednacinaDole").find(c.sign), std::string::npos) << d.Label("JednacinaDole");
            Score(i % 2 == 0);
        }
    }
}
