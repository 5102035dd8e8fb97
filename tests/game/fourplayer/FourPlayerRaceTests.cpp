// Whole races played headless with fingers on the named pieces: the
// count-down, hits judged as the finger goes down (the lower touch first),
// misses judged on a release over the same decoy, the flight and the deal
// after it, the tenth point and the win show, the back key in every state,
// the pause panel and the end screen's buttons.
#include <gtest/gtest.h>

#include "RaceFixture.h"
#include "engine/input/Input.h"
#include "engine/time/Time.h"

using engine::Color;
using race_test::RaceTest;

TEST_F(RaceTest, CountDownThenTheFirstDealOfEightPiecesAtLevelThree) {
    ASSERT_TRUE(Open("FourPlayer"));
    EXPECT_TRUE(d().IsShown("OdbrojavanjeCelo"));
    EXPECT_EQ(d().Label("TekstBrojDole"), "3");
    EXPECT_EQ(d().Label("UputstvoDole"), "Find the picture that all four corners have!");
    EXPECT_EQ(d().Label("UputstvoGore"), d().Label("UputstvoDole"));
    struct Stage {
        float at;
        const char* number;
    };
    // The samples lie between the changes of number, not on them. Zero is sampled twice because it
    // stays up until the count-down closes, between 4.6 and 4.8 seconds.
    const Stage stages[] = {{1.5f, "3"}, {2.1f, "2"}, {3.0f, "1"}, {4.0f, "0"}, {4.6f, "0"}};
    // One frame is taken as already spent when the scene opens. Each Advance then covers just the
    // gap to the next sample, so rounding to frames does not shift the later ones much.
    float now = 1.0f / 60;
    for (const Stage& k : stages) {
        d().Advance(k.at - now);
        now = k.at;
        for (const char* l : {"TekstBrojDole", "TekstBrojDoleDesno", "TekstBrojGore", "TekstBrojGoreDesno"})
            EXPECT_EQ(d().Label(l), k.number) << l << " at " << k.at;
        // The same flag is set between a hit and the next deal, so the count-down blocks the
        // pieces in the way a flight does.
        EXPECT_TRUE(M()->pogodioNeko) << "no piece counts during the count-down";
    }
    // One sound covers the whole count-down; it is not started again for each number.
    EXPECT_EQ(Count("sounds/countdown"), 1);
    d().Advance(0.2f);
    EXPECT_FALSE(d().IsShown("OdbrojavanjeCelo"));
    EXPECT_TRUE(M()->poceo);
    ASSERT_FALSE(M()->pogodioNeko);
    EXPECT_EQ(M()->dealLevel, 3);
    int drawn = 0;
    for (std::size_t i = 0; i < M()->SviDelovi.size(); ++i)
        drawn += Visible(M()->SviDelovi[i]->Name());
    // With no points scored, the deal is the four real pieces and four decoys.
    EXPECT_EQ(drawn, 8);
    for (const char* p : {"PraviDole", "PraviDoleDesno", "PraviGore", "PraviGoreDesno"})
        EXPECT_TRUE(Visible(p)) << p;
}

TEST_F(RaceTest, AHitScoresFliesTheRealPiecesToTheScorerAndDealsAgain) {
    StartMatch();
    struct Case {
        const char* piece;
        int player;
        const char* score;
        const char* square;
    };
    const Case cases[] = {{"PraviDole", 0, "ScoreDole", "KvadratDole"},
                          {"PraviDoleDesno", 1, "ScoreDoleDesno", "KvadratDoleDesno"},
                          {"PraviGore", 2, "ScoreGore", "KvadratGore"},
                          {"PraviGoreDesno", 3, "ScoreGoreDesno", "KvadratGoreDesno"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.piece);
        // This is a copy, taken before the hit. The next deal overwrites entry 10, the target
        // picture, and the comparison at the end needs the old one.
        auto target = M()->pictures[10];
        // Press leaves the finger down, so the point, the label and the green square are checked
        // before any release.
        ASSERT_TRUE(d().Press(c.piece));
        d().Step();
        EXPECT_EQ(Points(c.player), 1);
        EXPECT_EQ(d().Label(c.score), "1");
        EXPECT_EQ(d().ColorOf(c.square), Color(0, 1, 0, 1));
        EXPECT_TRUE(M()->pogodioNeko);
        ASSERT_TRUE(d().Release(c.piece));
        // The flight ends when PraviGore reaches the scorer's corner; the squares go white.
        ASSERT_TRUE(NextDeal());
        EXPECT_EQ(d().ColorOf(c.square), Color::White());
        EXPECT_FALSE(M()->pictures[10] == target) << "a new deal has a new target";
    }
    EXPECT_EQ(Count("sounds/correct"), 4);
}

TEST_F(RaceTest, TheLowerTouchWinsWhenTwoPlayersHitInTheSameFrame) {
    StartMatch();
    // The top player's finger has the lower number. The order of the touches decides and not the
    // order of the seats, unlike the win check, which looks at Dole first.
    ASSERT_TRUE(d().FingerDownOn(1, "PraviGore"));
    ASSERT_TRUE(d().FingerDownOn(2, "PraviDole"));
    d().Step();
    EXPECT_EQ(Points(2), 1);
    EXPECT_EQ(Points(0), 0);
    // The slower player is not punished either: a white square means the touch did not count as a
    // miss.
    EXPECT_EQ(d().ColorOf("KvadratDole"), Color::White());
    d().FingerUp(1, {0, 0});
    d().FingerUp(2, {0, 0});
    d().Step(2);
}

TEST_F(RaceTest, AHitCountsAsTheFingerGoesDownEvenIfItSlidesOff) {
    StartMatch();
    ASSERT_TRUE(d().FingerDownOn(0, "PraviDoleDesno"));
    d().Step();
    // The finger leaves the piece before it is lifted. If hits were judged on release, as misses
    // are, this would score nothing.
    d().FingerMove(0, {5, 5});
    d().Step();
    d().FingerUp(0, {5, 5});
    d().Step();
    EXPECT_EQ(Points(1), 1);
}

TEST_F(RaceTest, AMissNeedsTheReleaseOnTheSameDecoyAndFloorsAtZero) {
    StartMatch();
    // The first argument chooses the top half and the second the right side, so this is a decoy of
    // the bottom-left player. A deal may have none in a quarter, hence the assert.
    auto decoy = Decoy(false, false);
    ASSERT_TRUE(decoy);
    // Lifted somewhere else: nothing.
    ASSERT_TRUE(d().FingerDownOn(0, *decoy));
    d().Step();
    d().FingerUp(0, {3, 3});
    d().Step();
    EXPECT_EQ(Count("sounds/wrong"), 0);
    // Lifted on it: the bottom-left player misses at 0 points.
    ASSERT_TRUE(d().Tap(*decoy));
    EXPECT_EQ(Count("sounds/wrong"), 1);
    // Taking a point from 0 would give -1. The score stays at 0, but the miss still has its sound
    // and its red square.
    EXPECT_EQ(Points(0), 0);
    EXPECT_EQ(d().Label("ScoreDole"), "0");
    EXPECT_EQ(d().ColorOf("KvadratDole"), Color(1, 0, 0, 1));
    d().Advance(0.3f);
    EXPECT_EQ(d().ColorOf("KvadratDole"), Color::White());
    // With a point to lose, a miss takes it.
    ASSERT_TRUE(d().Tap("PraviGoreDesno"));
    // Touches are ignored during the flight, so the miss has to wait for the next deal. The decoy
    // is looked up after that, because a deal can change which ones are drawn.
    ASSERT_TRUE(NextDeal());
    auto topDecoy = Decoy(true, true);
    ASSERT_TRUE(topDecoy);
    ASSERT_TRUE(d().Tap(*topDecoy));
    EXPECT_EQ(Points(3), 0);
    EXPECT_EQ(d().ColorOf("KvadratGoreDesno"), Color(1, 0, 0, 1));
}

TEST_F(RaceTest, NothingCountsDuringTheFlight) {
    StartMatch();
    auto decoy = Decoy(true, false);
    ASSERT_TRUE(decoy);
    ASSERT_TRUE(d().Tap("PraviDole"));
    // If the flight were already over, the taps below would be ordinary hits and misses, and the
    // test would prove nothing.
    ASSERT_TRUE(M()->PogodioDole);
    ASSERT_TRUE(d().Tap("PraviGore"));
    ASSERT_TRUE(d().Tap(*decoy));
    EXPECT_EQ(Points(0), 1);
    EXPECT_EQ(Points(2), 0);
    // The decoy was tapped and released in place, which is normally a miss, so silence shows that
    // misses are blocked as well as hits.
    EXPECT_EQ(Count("sounds/wrong"), 0);
}

TEST_F(RaceTest, TheTenthPointFliesThenTheWinShowThenTheEndScreen) {
    StartMatch();
    for (int i = 0; i < 10; ++i) {
        ASSERT_TRUE(d().Tap("PraviGore")) << i;
        // No deal follows the tenth point, so waiting for one after the last tap would fail.
        if (i < 9) {
            ASSERT_TRUE(NextDeal()) << i;
        }
    }
    EXPECT_EQ(Points(2), 10);
    // The score reaches ten at the touch, but the match ends only when the flight lands. Until
    // then the pieces stay on the screen.
    EXPECT_TRUE(M()->PogodioGore) << "the tenth point still flies";
    EXPECT_TRUE(d().IsShown("Delovi"));
    ASSERT_TRUE(d().StepUntil([&] { return d().IsShown("WinerGore"); }, 2));
    EXPECT_FALSE(M()->poceo);
    EXPECT_FALSE(d().IsShown("Delovi"));
    EXPECT_FALSE(d().IsShown("Pauza"));
    EXPECT_TRUE(d().IsShown("ParticleGoreFireworks"));
    EXPECT_FALSE(d().IsShown("WinerDole"));
    EXPECT_EQ(Count("sounds/win"), 1);
    // The two steps bracket the change: the end screen is still hidden after 3.9 seconds of the
    // win show and is up by 4.1.
    d().Advance(3.9f);
    EXPECT_FALSE(d().IsShown("ZadnjiDole"));
    d().Advance(0.2f);
    EXPECT_FALSE(d().IsShown("WinerGore"));
    EXPECT_TRUE(d().IsShown("ZadnjiDole"));
    EXPECT_EQ(d().Label("DugmeRestartGoreTekst"), "Play again");
    EXPECT_EQ(d().Label("DugmeMenuDoleTekst"), "Menu");
    d().Step(2);
    // Comparing the whole list means exactly one call in the match; a second one would fail as
    // surely as none.
    EXPECT_EQ(androidCalls, std::vector<std::string>{"DrugeReklame"});
}

TEST_F(RaceTest, TheWinCheckTakesTheBottomLeftFirst) {
    StartMatch();
    // Both at ten when the flight lands: Dole is checked before Gore.
    M()->brojPoenaGore = 10;
    ASSERT_TRUE(d().Tap("PraviDole"));
    // Raised after the tap, while the pieces are flying. The tap itself gave one point, and the
    // winner is chosen from the scores as they stand at the landing.
    M()->brojPoenaDole = 10;
    ASSERT_TRUE(d().StepUntil([&] { return !M()->poceo; }, 2));
    EXPECT_TRUE(d().IsShown("WinerDole"));
    EXPECT_FALSE(d().IsShown("WinerGore"));
}

TEST_F(RaceTest, BackKeyInEachState) {
    ASSERT_TRUE(Open("FourPlayer"));
    d().PressKey(engine::KeyCode::Escape);
    d().Step();
    EXPECT_EQ(d().CurrentScene(), "MainScene") << "during the count-down it leaves";

    StartMatch();
    d().PressKey(engine::KeyCode::Escape);
    EXPECT_TRUE(d().IsShown("PauzaDole"));
    EXPECT_FALSE(d().IsShown("Pauza"));
    EXPECT_TRUE(M()->pauza);
    const float t = engine::Time::TimeSinceStart();
    // Pausing works through the pauza flag and leaves the time scale alone, so anything that runs
    // on the clock goes on behind the panel.
    d().Advance(0.5f);
    EXPECT_GT(engine::Time::TimeSinceStart(), t + 0.4f) << "the clock runs on under the pause panel";
    d().PressKey(engine::KeyCode::Escape);
    EXPECT_FALSE(d().IsShown("PauzaDole"));
    EXPECT_TRUE(d().IsShown("Pauza"));
    EXPECT_FALSE(M()->pauza);

    // Starting from nine makes the next hit the winning one without playing nine deals.
    M()->brojPoenaDole = 9;
    ASSERT_TRUE(d().Tap("PraviDole"));
    ASSERT_TRUE(d().StepUntil([&] { return !M()->poceo; }, 2));
    d().PressKey(engine::KeyCode::Escape);
    d().Step();
    EXPECT_EQ(d().CurrentScene(), "MainScene") << "after the win it leaves";
}

TEST_F(RaceTest, PausePanelContinueRestartAndMenu) {
    StartMatch();
    ASSERT_TRUE(d().Tap("Pauza"));
    EXPECT_TRUE(d().IsShown("PauzaDole"));
    EXPECT_EQ(d().Label("RestartTekstDole"), "Play again");
    EXPECT_EQ(d().Label("RestartTekstGore"), "Play again");
    ASSERT_TRUE(d().Tap("DugmeContinue"));
    EXPECT_FALSE(d().IsShown("PauzaDole"));
    EXPECT_FALSE(M()->pauza);

    // Opened with the back key, which hides the pause button: Continue brings it back.
    d().PressKey(engine::KeyCode::Escape);
    ASSERT_TRUE(d().Tap("DugmeContinue"));
    EXPECT_TRUE(d().IsShown("Pauza"));

    // A point is scored first so that the 0 after the restart shows a reset and not a score that
    // was never touched.
    ASSERT_TRUE(d().Tap("PraviDoleDesno"));
    ASSERT_TRUE(NextDeal());
    ASSERT_TRUE(d().Tap("Pauza"));
    // A scale other than 1 is set on purpose: the restart has to put it back, or the new match
    // would run at half speed.
    engine::Time::SetTimeScale(0.5f);
    ASSERT_TRUE(d().Tap("DugmeRestartPauza"));
    d().Step();
    EXPECT_EQ(d().CurrentScene(), "FourPlayer");
    EXPECT_EQ(engine::Time::TimeScale(), 1.0f);
    EXPECT_EQ(Points(1), 0) << "a restart starts a new match";
    EXPECT_TRUE(d().IsShown("OdbrojavanjeCelo"));

    StartMatch();
    ASSERT_TRUE(d().Tap("Pauza"));
    ASSERT_TRUE(d().Tap("DugmeMenuPauza"));
    d().Step();
    EXPECT_EQ(d().CurrentScene(), "MainScene");
}

TEST_F(RaceTest, EndScreenButtonsOfBothHalves) {
    const char* buttons[] = {"DugmeRestartDole", "DugmeRestartGore", "DugmeMenuDole", "DugmeMenuGore"};
    for (const char* dugme : buttons) {
        SCOPED_TRACE(dugme);
        // Each button leaves the finished match, so the next one needs a match of its own.
        StartMatch();
        M()->brojPoenaGoreDesno = 9;
        ASSERT_TRUE(d().Tap("PraviGoreDesno"));
        // The wait has to cover the last flight and about four seconds of win show.
        ASSERT_TRUE(d().StepUntil([&] { return d().IsShown("ZadnjiDole"); }, 6));
        ASSERT_TRUE(d().Tap(dugme));
        d().Step();
        EXPECT_EQ(d().CurrentScene(),
                  std::string(dugme).find("Menu") != std::string::npos ? "MainScene" : "FourPlayer");
    }
}

TEST_F(RaceTest, ButtonsDarkenWhileHeldAndEachGetsItsOwnLookBack) {
    StartMatch();
    ASSERT_TRUE(d().Tap("Pauza"));
    const Color pre = *d().ColorOf("DugmeContinue");
    const Color menu = *d().ColorOf("DugmeMenuPauza");
    ASSERT_TRUE(d().FingerDownOn(0, "DugmeContinue"));
    d().Step();
    Color held = *d().ColorOf("DugmeContinue");
    EXPECT_NEAR(held.r, pre.r - 0.1f, 1e-4f);
    EXPECT_NEAR(held.g, pre.g - 0.1f, 1e-4f);
    EXPECT_NEAR(held.b, pre.b - 0.1f, 1e-4f);
    auto* klik = d().Find("DugmeContinue")->GetComponent<engine::Animation>();
    EXPECT_TRUE(klik->IsPlaying("Kliknuo"));
    // One click comes from the tap on Pauza and one from pressing Continue, so the sound belongs
    // to the press and not the release.
    EXPECT_EQ(Count("sounds/click"), 2);
    // A second button pressed before the first is lifted.
    ASSERT_TRUE(d().FingerDownOn(1, "DugmeMenuPauza"));
    d().Step();
    // Lifted away from the button, so Continue does not act. Its colour must return while the
    // other button is still held; a single saved colour shared by both would have been overwritten
    // by the second press.
    d().FingerUp(0, {1, 1});
    d().Step();
    EXPECT_EQ(*d().ColorOf("DugmeContinue"), pre);
    // The release plays the press animation backwards, so the button eases out of its pressed
    // look.
    EXPECT_EQ(klik->State("Kliknuo")->speed, -1.0f);
    d().FingerUp(1, {1, 1});
    d().Step();
    EXPECT_EQ(*d().ColorOf("DugmeMenuPauza"), menu);
    EXPECT_TRUE(d().IsShown("PauzaDole")) << "both fingers lifted off their buttons";
}
