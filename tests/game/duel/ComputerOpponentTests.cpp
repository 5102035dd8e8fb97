// The duel against the computer, played headless by a scripted child who
// answers every try after a fixed reaction time and is right with a fixed
// chance: the computer's presses come within its table's times and score
// through the duel's own path, its pace follows the child from game to game,
// the handicap ends a game at its own number, and the keys are the child's.
#include <gtest/gtest.h>

#include <random>

#include "DuelFixture.h"
#include "engine/input/Input.h"
#include "game/duel/ComputerOpponent.h"
#include "game/duel/ComputerStrength.h"
#include "game/shared/PrefKeys.h"

using duel_test::DuelTest;
using engine::Color;
using engine::KeyCode;
using shared::Difficulty;

namespace {

constexpr float kFrame = 1.0f / 60.0f;

struct Child {
    float reactionSeconds;
    float accuracy;
};

/// What a player sees of the computer: each flash of its square, and the time since the last one
/// (or since the question appeared).
struct Seen {
    std::vector<float> waits;
    int right = 0, wrong = 0;
    /// The top score the flashes add up to, with the floor of 0.
    int score = 0;
};

class ComputerDuelTest : public DuelTest {
protected:
    void SetUp() override {
        d.Prefs().SetInt(shared::PrefKeys::kDuelAgainstComputer, 1);
        orchestration = AddKomunikacija();
    }

    void Handicap(int bottom, int top) {
        d.Prefs().SetInt(shared::PrefKeys::kDuelPointsBottom, bottom);
        d.Prefs().SetInt(shared::PrefKeys::kDuelPointsTop, top);
    }

    /// Plays the duel just loaded to its game-over dialog (at most `maxSeconds` of play).
    Seen Play(const Child& child, unsigned seed, float maxSeconds = 900) {
        std::mt19937 rng(seed);
        std::uniform_real_distribution<float> chance(0, 1);
        Seen seen;
        int question = -1;
        float childWaited = 0, sinceComputer = 0;
        std::string pressed;
        Color last = Color::White();
        for (float t = 0; t < maxSeconds && !d.IsShown("GameOverDialog"); t += kFrame) {
            duel::ManagerFruit* m = M();
            if (!pressed.empty()) {
                d.Release(pressed);
                pressed.clear();
            } else if (m->poceo && !m->pogodioNeko && m->questionNumber == question &&
                       (childWaited += kFrame) >= child.reactionSeconds) {
                pressed = chance(rng) < child.accuracy ? Correct(true) : Wrong(true);
                d.Press(pressed);
                childWaited = 0;
            }
            if (m->questionNumber != question) {
                question = m->questionNumber;
                childWaited = sinceComputer = 0;
            }
            d.Step();
            sinceComputer += kFrame;
            Color now = *d.ColorOf("KockicaGore");
            if (now != last && now != Color::White()) {
                bool right = now == Color::Green();
                seen.waits.push_back(sinceComputer);
                (right ? seen.right : seen.wrong) += 1;
                seen.score = right ? seen.score + 1 : std::max(0, seen.score - 1);
                sinceComputer = 0;
            }
            last = now;
        }
        return seen;
    }

    /// Every wait lies within one of the level's two ranges at `scale`, give or take the frames
    /// between a question appearing, the press and its flash.
    static void ExpectWaitsWithin(const Seen& seen, const duel::ComputerLevel& level, float scale) {
        const float early = kFrame, late = 3 * kFrame;
        for (float w : seen.waits) {
            bool quick = w >= level.quickMin * scale - early && w <= level.quickMax * scale + late;
            bool slow = w >= level.slowMin * scale - early && w <= level.slowMax * scale + late;
            EXPECT_TRUE(quick || slow) << "a press after " << w << " s";
        }
    }

    duel_test::KomunikacijaDouble* orchestration = nullptr;
};

}  // namespace

TEST_F(ComputerDuelTest, AWholeDuelAtEachDifficulty) {
    for (int level = 0; level < 4; ++level) {
        SCOPED_TRACE("difficulty " + std::to_string(level));
        Settings().difficulty = static_cast<Difficulty>(level);
        ASSERT_TRUE(d.LoadScene("GamePlayScene"));
        EXPECT_EQ(d.Label("ComputerCaptionText"), "Computer");
        EXPECT_FALSE(d.Find("Taster4")) << "the computer's buttons show no keys";
        // A child of 2.5 s who gets 8 in 10 right.
        Seen seen = Play({2.5f, 0.8f}, 40u + static_cast<unsigned>(level));
        ASSERT_TRUE(d.IsShown("GameOverDialog"));
        ASSERT_GT(seen.right + seen.wrong, 0);
        ExpectWaitsWithin(seen, duel::LevelFor(static_cast<Difficulty>(level)), 1.0f);
        // The computer's presses were judged as any tap: its score is what its flashes add up to.
        EXPECT_EQ(d.Label("ScoreGore"), std::to_string(seen.score));
        EXPECT_EQ(M()->brojPoenaGore, seen.score);

        bool childWon = M()->winner == 1;
        EXPECT_EQ(childWon ? M()->brojPoenaDole : M()->brojPoenaGore, 10);
        EXPECT_EQ(d.IsShown("KrajPobeda"), childWon);
        EXPECT_EQ(d.IsShown("ComputerWon"), !childWon);
        EXPECT_FALSE(d.IsShown("KrajPoraz"));
        EXPECT_FALSE(d.IsShown("KrajGore")) << "nobody sits at the top to read it";
        EXPECT_EQ(d.Label(childWon ? "KrajPobeda" : "ComputerWon"),
                  childWon ? "You won!" : "The computer won");
    }
}

TEST_F(ComputerDuelTest, EasyIsBeatenByASlowChildAndExpertBeatsAQuickOne) {
    struct Case {
        Difficulty level;
        Child child;
        int winner;
    };
    const Case cases[] = {{Difficulty::Easy, {4.0f, 1.0f}, 1}, {Difficulty::Expert, {1.5f, 0.9f}, 2}};
    for (const Case& c : cases) {
        Settings().difficulty = c.level;
        ASSERT_TRUE(d.LoadScene("GamePlayScene"));
        Play(c.child, 7);
        ASSERT_TRUE(d.IsShown("GameOverDialog"));
        EXPECT_EQ(M()->winner, c.winner) << "difficulty " << static_cast<int>(c.level);
    }
}

TEST_F(ComputerDuelTest, FiveWinsInARowHurryTheComputerByFiveSteps) {
    struct Case {
        Difficulty level;
        float afterFiveWins;
    };
    // At Easy the computer never gets quicker than its table.
    const Case cases[] = {{Difficulty::Medium, 1.0f - 5 * duel::ComputerPace::kStep},
                          {Difficulty::Easy, 1.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE("difficulty " + std::to_string(static_cast<int>(c.level)));
        duel::SharedComputerPace() = {};
        orchestration->requests.clear();
        Settings().difficulty = c.level;
        // Three points to win keep the games short; a child quicker than any try of the computer.
        Handicap(3, 10);
        ASSERT_TRUE(d.LoadScene("GamePlayScene"));
        for (int game = 0; game < 5; ++game) {
            Play({0.2f, 1.0f}, 1);
            ASSERT_TRUE(d.IsShown("GameOverDialog"));
            ASSERT_EQ(M()->winner, 1);
            EXPECT_EQ(M()->brojPoenaDole, 3);
            // The next game goes through New game, as a two-player duel does, with its ad request.
            ASSERT_TRUE(d.Tap("DugmeRestartKraj"));
            d.Step();
        }
        EXPECT_NEAR(duel::SharedComputerPace().scale, c.afterFiveWins, 1e-4);
        EXPECT_EQ(orchestration->requests, std::vector<std::string>(5, "gameOver"));

        // A child who never answers: every try of the sixth game comes at the new pace, and
        // the computer's win lets it take its time again by one step.
        Seen seen = Play({1000.0f, 0.0f}, 1);
        ASSERT_TRUE(d.IsShown("GameOverDialog"));
        EXPECT_EQ(M()->winner, 2);
        ExpectWaitsWithin(seen, duel::LevelFor(c.level), c.afterFiveWins);
        EXPECT_NEAR(duel::SharedComputerPace().scale, c.afterFiveWins + duel::ComputerPace::kStep, 1e-4);
    }
}

// The record may change under a built scene (the stored settings load after the
// first scene is built); the computer plays the level the questions were made for.
TEST_F(ComputerDuelTest, TheComputerIsAsStrongAsTheQuestionsAreHard) {
    // Built at the end of this frame, started in the next one, with the record loaded between.
    ASSERT_TRUE(d.Engine().QueueLoad("GamePlayScene"));
    d.Step();
    Settings().difficulty = Difficulty::Expert;
    Seen seen = Play({1000.0f, 0.0f}, 1);
    ASSERT_TRUE(d.IsShown("GameOverDialog"));
    EXPECT_EQ(M()->tezina, 4);
    ExpectWaitsWithin(seen, duel::LevelFor(Difficulty::Expert), 1.0f);
    // Expert's long thinks are shorter than any of Easy's.
    for (float w : seen.waits)
        EXPECT_LT(w, duel::LevelFor(Difficulty::Easy).slowMin);
}

TEST_F(ComputerDuelTest, TheComputerWaitsWhileThePauseDialogIsUp) {
    Settings().difficulty = Difficulty::Expert;
    StartDuel();
    ASSERT_TRUE(d.Tap("PauseButtonSprite"));
    d.Advance(20);
    EXPECT_EQ(d.Label("ScoreGore"), "0");
    EXPECT_EQ(d.ColorOf("KockicaGore"), Color::White());
    ASSERT_TRUE(d.Tap("DugmeContinue"));
    ASSERT_TRUE(d.StepUntil([&] { return d.ColorOf("KockicaGore") != Color::White(); }, 4));
}

TEST_F(ComputerDuelTest, EitherKeySetPressesTheChildsButtons) {
    Settings().difficulty = Difficulty::Easy;
    StartDuel();
    EXPECT_EQ(d.Label("Taster1Slovo"), "A / J");
    EXPECT_EQ(d.Label("Taster3Slovo"), "D / L");
    const KeyCode second[] = {KeyCode::J, KeyCode::K, KeyCode::L};
    const KeyCode first[] = {KeyCode::A, KeyCode::S, KeyCode::D};
    // The top seat's keys no longer reach the top buttons: they are the child's second set.
    d.PressKey(second[M()->pozGenerisanogResenja - 1]);
    EXPECT_EQ(d.Label("ScoreDole"), "1");
    EXPECT_EQ(d.Label("ScoreGore"), "0");
    d.Advance(0.6f);
    d.PressKey(first[M()->pozGenerisanogResenja - 1]);
    EXPECT_EQ(d.Label("ScoreDole"), "2");
}

TEST_F(DuelTest, AHandicapEndsTheGameAtItsOwnNumber) {
    struct Case {
        int bottom, top;
        bool bottomScores;
    };
    const Case cases[] = {{3, 10, true}, {10, 3, false}, {10, 10, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.bottom) + " / " + std::to_string(c.top));
        d.Prefs().SetInt(shared::PrefKeys::kDuelPointsBottom, c.bottom);
        d.Prefs().SetInt(shared::PrefKeys::kDuelPointsTop, c.top);
        StartDuel();
        EXPECT_EQ(d.Label("TargetTextDole"), std::to_string(c.bottom));
        EXPECT_EQ(d.Label("TargetTextGore"), std::to_string(c.top));
        int target = c.bottomScores ? c.bottom : c.top;
        // The other seat's score passes the scorer's target without ending anything.
        for (int i = 0; i < 3; ++i)
            Score(!c.bottomScores);
        for (int i = 0; i < target - 1; ++i)
            Score(c.bottomScores);
        EXPECT_EQ(M()->winner, 0);
        EXPECT_TRUE(d.IsShown("DugmiciSveMath"));
        Score(c.bottomScores);
        EXPECT_EQ(M()->winner, c.bottomScores ? 1 : 2);
        d.Advance(4.2f);
        EXPECT_TRUE(d.IsShown("GameOverDialog"));
        EXPECT_EQ(d.Label(c.bottomScores ? "ScoreDole" : "ScoreGore"), std::to_string(target));
        // Two players: the other player reads "Your friend won!", the computer's line stays away.
        EXPECT_FALSE(d.IsShown("ComputerWon"));
        EXPECT_TRUE(d.IsShown("KrajGore"));
    }
}
