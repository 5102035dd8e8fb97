// The matching tutorial as a player meets it: the pair cannot be taken before
// the first message, its flight (the second copy in line from the first
// frame), the reward, the five background taps that lead out, skip, taps
// that slide off, Arabic texts and tables that are missing or broken.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <memory>

#include "engine/Engine.h"
#include "engine/render/ParticleSystem.h"
#include "engine/time/Animation.h"
#include "game/practice/TutorialMatching.h"
#include "game/practice/TutorialMath.h"
#include "localization/TextFixing.h"
#include "localization/TextTable.h"
#include "support/SceneFixture.h"

using practice::TutorialMatching;

namespace {

// Smallest angle in degrees between two turns, from 0 to 180. The fmod drops whole turns, and a
// remainder above 180 is measured the other way round: 350 and 10 differ by 340, which gives
// min(340, 20) = 20. Plain subtraction would report a large gap for directions that nearly agree.
float TurnGap(float a, float b) {
    float d = std::fmod(std::fabs(a - b), 360.0f);
    return std::min(d, 360.0f - d);
}

// Each test calls OpenTutorial first, since that starts the program and fills the tutorial pointer
// the checks read. The helpers look objects up by name in the scene that is open at that moment,
// so they work only while the matching tutorial is still loaded.
class MatchingTutorialTest : public support::SceneTest {
protected:
    // Can be called repeatedly in one test: every call starts again and looks the component up
    // afresh, so a loop over steps or languages does not keep a pointer from the pass before. The
    // ASSERT lines leave only this helper, not the test that called it.
    void OpenTutorial(const std::string& language, std::vector<std::string> roots = {}, int width = 1080,
                      int height = 1920) {
        Start(width, height, std::move(roots));
        ASSERT_TRUE(Open(shared::Scenes::kMatchingTutorial, language));
        tutorial = d().Find("TutorialMatching")->GetComponent<TutorialMatching>();
        ASSERT_NE(tutorial, nullptr);
    }
    std::string Bubble() { return d().Label("TekstPoruke"); }
    static std::string English(int entry) {
        return localization::TextTable::LoadGame("Engleski")->Entry(entry);
    }
    // A message number is not a table entry number; kMessageEntries maps one to the other. The
    // text is wrapped because the bubble shows it wrapped, so a raw table entry would not match a
    // long message.
    static std::string EnglishMessage(int m) {
        return localization::SpaceWrap(
            English(TutorialMatching::kMessageEntries[static_cast<std::size_t>(m)]));
    }
    float Turn(const char* name) { return d().Find(name)->GetTransform().WorldRotationZ(); }
    /// Message 0, the pair tapped, the flight and the whole reward.
    void FindThePair() {
        // The pair ignores taps until the first message is up at half a second, so 0.6 s leaves a
        // small margin.
        d().Advance(0.6f);
        ASSERT_TRUE(d().Tap(practice::kElement1));
        // Waiting for moze covers both the flight and the reward after it, whereas kliknuo already
        // drops back at the landing. The state is still 1 here, because the reward itself does not
        // advance it.
        ASSERT_TRUE(d().StepUntil([&] { return tutorial->moze; }, 5.0f));
        ASSERT_EQ(tutorial->stanje, 1);
    }

    TutorialMatching* tutorial = nullptr;
};

TEST_F(MatchingTutorialTest, ThePairCannotBeTakenBeforeTheFirstMessage) {
    OpenTutorial("Engleski");
    EXPECT_EQ(d().Label("skipTekst"), English(16));
    EXPECT_EQ(Bubble(), "");
    ASSERT_TRUE(d().Tap(practice::kElement1));
    EXPECT_EQ(tutorial->stanje, 0);
    EXPECT_FALSE(tutorial->kliknuo);
    // This wait follows an early tap, so it also shows that the ignored tap did not hold up the
    // first message.
    d().Advance(0.5f);
    EXPECT_EQ(Bubble(), EnglishMessage(0));
    EXPECT_TRUE(d().Find("Oblacic")->GetComponent<engine::Animation>()->IsPlaying(practice::kBubbleClip));
    ASSERT_TRUE(d().Tap(practice::kElement1));
    EXPECT_TRUE(tutorial->kliknuo);
    // The state moves on with the tap itself, not with the landing, while kliknuo stays true for
    // as long as the pair flies.
    EXPECT_EQ(tutorial->stanje, 1);
    EXPECT_FALSE(d().IsShown("Maske1"));
    EXPECT_FALSE(d().Find("Glavni")->GetComponent<engine::Animation>()->IsPlaying());
}

TEST_F(MatchingTutorialTest, TheSecondCopyFliesInLineFromTheFirstFrameAndBothEndLikeTheMask) {
    OpenTutorial("Engleski");
    d().Advance(0.6f);
    // Read before the tap, because taking the pair hides Maske1 and starts the flight.
    float mask = Turn("Maske1");
    // Guards the check below: if the copies already started at nearly the same angle, being in
    // line after one frame would prove nothing.
    ASSERT_GT(TurnGap(Turn("Drugi"), Turn("Glavni")), 20.0f) << "the scene should start the copies apart";
    // Press and release are split by single steps so that the test stops on the first frame of the
    // flight; a longer advance would let the copies come together gradually and still pass.
    ASSERT_TRUE(d().Press(practice::kElement1));
    d().Step();
    ASSERT_TRUE(d().Release(practice::kElement1));
    d().Step();  // the tap is taken
    d().Step();  // the first frame of the flight
    float mainCopy = Turn("Glavni"), other = Turn("Drugi");
    // The second copy may lag by about a tenth of the turn the main copy still has to make. With
    // 40 degrees left the limit is 0.11 * 40 + 0.01 = 4.41, well under the starting gap of more
    // than 20. The added 0.01 keeps the limit above zero when little turn is left.
    EXPECT_LT(TurnGap(other, mainCopy), 0.11f * TurnGap(mainCopy, mask) + 0.01f);
    EXPECT_NE(d().Find("Glavni")->GetTransform().Position().y, tutorial->Pozicija.y);

    // The flight clears kliknuo when it lands, so this stops on the landing frame. The turns are
    // compared with the mask's angle taken before the tap.
    ASSERT_TRUE(d().StepUntil([&] { return !tutorial->kliknuo; }, 3.0f));
    EXPECT_LT(TurnGap(Turn("Glavni"), mask), 1.0f);
    EXPECT_LT(TurnGap(Turn("Drugi"), mask), 1.0f);
    EXPECT_LT(d().Find("Glavni")->GetTransform().Position().y - tutorial->Pozicija.y, 0.05f);
    EXPECT_NEAR(d().Find("Drugi")->GetTransform().Position().x, tutorial->Pozicija.x, 0.1f);
}

TEST_F(MatchingTutorialTest, ArrivalBurstsHidesTheBoardAndRewards) {
    OpenTutorial("Engleski");
    d().Advance(0.6f);
    ASSERT_TRUE(d().Tap(practice::kElement1));
    EXPECT_TRUE(d().IsShown("SviElementi"));
    ASSERT_TRUE(d().StepUntil([&] { return !tutorial->kliknuo; }, 3.0f));
    // Counted on the landing frame itself, while the whole burst is still there; after further
    // steps particles could have run out.
    EXPECT_EQ(d().Find("Emiter")->GetComponent<engine::ParticleSystem>()->ParticleCount(),
              TutorialMatching::kBurst);
    EXPECT_FALSE(d().IsShown("SviElementi"));
    EXPECT_TRUE(d().IsShown("Maske2"));
    EXPECT_EQ(Bubble(), EnglishMessage(1));
    // The second message comes with the landing, but the point comes later, so the score must
    // still read 0 here.
    EXPECT_EQ(d().Label("BrojPoena"), "0");
    // During the reward only the skip button works.
    ASSERT_TRUE(d().Tap(practice::kUprightBackground));
    EXPECT_EQ(tutorial->stanje, 1);
    // The reward has two stages: within half a second the point is counted and Plus1 rises, and a
    // second later Plus1 is gone and moze lets taps through. NastaviZnak must stay hidden until
    // that second stage.
    d().Advance(0.5f);
    EXPECT_EQ(d().Label("BrojPoena"), "1");
    EXPECT_TRUE(d().IsShown("Plus1"));
    EXPECT_FALSE(d().IsShown("NastaviZnak"));
    EXPECT_TRUE(d().Find("Plus1")->GetComponent<engine::Animation>()->IsPlaying(practice::kPlusOneRiseClip));
    d().Advance(1.0f);
    EXPECT_FALSE(d().IsShown("Plus1"));
    EXPECT_TRUE(tutorial->moze);
    EXPECT_TRUE(d().IsShown("NastaviZnak")) << "the player is shown that a tap goes on";
}

TEST_F(MatchingTutorialTest, FiveBackgroundTapsAfterTheRewardLeave) {
    OpenTutorial("Engleski");
    // Set after the scene is open, so the tutorial has to use the value that holds when it leaves.
    shared::Constants::sceneToLoadAfterTutorial = shared::Scenes::kGamePlayScene;
    FindThePair();
    // FindThePair ends in state 1, so four taps lead through states 2 to 5 and the fifth, below,
    // changes the scene.
    for (int message = 2; message <= 5; ++message) {
        ASSERT_TRUE(d().Tap(practice::kUprightBackground));
        EXPECT_EQ(tutorial->stanje, message);
        EXPECT_EQ(Bubble(), EnglishMessage(message));
        EXPECT_EQ(d().CurrentScene(), shared::Scenes::kMatchingTutorial);
    }
    ASSERT_TRUE(d().Tap(practice::kUprightBackground));
    EXPECT_EQ(d().CurrentScene(), shared::Scenes::kGamePlayScene);
}

TEST_F(MatchingTutorialTest, ATapOnTheLandedPairGoesOnLikeOneBesideIt) {
    OpenTutorial("Engleski");
    FindThePair();
    ASSERT_TRUE(d().Tap(practice::kElement1));
    EXPECT_EQ(tutorial->stanje, 2);
    EXPECT_EQ(Bubble(), EnglishMessage(2));
}

TEST_F(MatchingTutorialTest,
       OnALandscapeScreenTheBubbleTalksFromTheLeftAndThePairStillLandsAtTheBottomCentre) {
    OpenTutorial("Engleski", {}, 1920, 1080);
    d().Advance(0.6f);
    // Screen points are in pixels, so the middle of the 1920 wide window is x = 960 and that of
    // the 1080 wide one is 540.
    auto at = [&](const char* name) { return *d().ScreenPointOf(name); };
    float board = at("Tabla").x;
    EXPECT_NEAR(board, 960, 1);
    EXPECT_LT(at("Oblacic").x, board - 400);
    EXPECT_GT(at("Rezultat").x, board + 400);
    // The tail leaves the bubble's right edge, towards the board.
    EXPECT_GT(at("Rep").x, at("Oblacic").x + 200);
    EXPECT_NEAR(at("Rep").y, at("Oblacic").y, 1);

    ASSERT_TRUE(d().Tap(practice::kElement1));
    ASSERT_TRUE(d().StepUntil([&] { return tutorial->moze; }, 5.0f));
    engine::Vector3 landed = d().Find("Glavni")->GetTransform().Position();
    EXPECT_NEAR(landed.x, 0, 0.05f);
    EXPECT_NEAR(landed.y, -10, 0.05f);
    EXPECT_NEAR(at("Maske2").x, 960, 1) << "the slot stands at the bottom centre";

    // Turned to portrait, the bubble goes back above the board; the found pair stays in the slot.
    d().Backend().Resize(1080, 1920);
    d().Step();
    EXPECT_NEAR(at("Oblacic").x, 540, 1);
    EXPECT_GT(at("Oblacic").y, at("Tabla").y);
    // Compared exactly: once landed, the pair must not be laid out again with the board when the
    // window turns.
    EXPECT_EQ(d().Find("Glavni")->GetTransform().Position(), landed);
}

TEST_F(MatchingTutorialTest, ATurnBeforeThePairIsFoundMovesThePairWithTheBoard) {
    OpenTutorial("Engleski");
    d().Advance(0.6f);
    engine::Vector3 portrait = d().Find("Glavni")->GetTransform().Position();
    d().Backend().Resize(1920, 1080);
    // The new layout is applied during a frame, so a resize is followed by a step before positions
    // are read.
    d().Step();
    EXPECT_NE(d().Find("Glavni")->GetTransform().Position(), portrait);
    d().Backend().Resize(1080, 1920);
    d().Step();
    // Exact equality means that turning there and back leaves no drift. The tap that follows shows
    // that the pair can still be hit where it now stands.
    EXPECT_EQ(d().Find("Glavni")->GetTransform().Position(), portrait);
    ASSERT_TRUE(d().Tap(practice::kElement1));
    EXPECT_TRUE(tutorial->kliknuo);
}

TEST_F(MatchingTutorialTest, BackgroundBeforeThePairDoesNothing) {
    OpenTutorial("Engleski");
    d().Advance(0.6f);
    ASSERT_TRUE(d().Tap(practice::kUprightBackground));
    EXPECT_EQ(tutorial->stanje, 0);
    EXPECT_EQ(Bubble(), EnglishMessage(0));
}

TEST_F(MatchingTutorialTest, SkipLeavesAtAnyStep) {
    // The steps build on one another: 0 skips before the first message, 1 during the flight, 2
    // after the reward and 3 one message further on.
    for (int step : {0, 1, 2, 3}) {
        SCOPED_TRACE(step);
        OpenTutorial("Engleski");
        if (step >= 1) {
            d().Advance(0.6f);
            ASSERT_TRUE(d().Tap(practice::kElement1));
        }
        if (step >= 2) {
            ASSERT_TRUE(d().StepUntil([&] { return tutorial->moze; }, 5.0f));
        }
        if (step >= 3) {
            ASSERT_TRUE(d().Tap(practice::kUprightBackground));
        }
        ASSERT_TRUE(d().Tap(practice::kMatchingSkipButton));
        EXPECT_EQ(d().CurrentScene(), shared::Scenes::kMainScene);
    }
}

// A tap counts only when press and release fall on the same object. Both directions matter:
// sliding off the pair must not take it, and sliding onto the skip button must not leave.
TEST_F(MatchingTutorialTest, APressThatSlidesToAnotherObjectDoesNothing) {
    OpenTutorial("Engleski");
    d().Advance(0.6f);
    ASSERT_TRUE(d().Drag(practice::kElement1, practice::kUprightBackground));
    EXPECT_EQ(tutorial->stanje, 0);
    EXPECT_FALSE(tutorial->kliknuo);
    ASSERT_TRUE(d().Drag(practice::kUprightBackground, practice::kMatchingSkipButton));
    d().Step();
    EXPECT_EQ(d().CurrentScene(), shared::Scenes::kMatchingTutorial);
}

// What an Arabic reader sees: every wrapped line joined and in visual order,
// the lines top to bottom in reading order (the start of a message on top).
TEST_F(MatchingTutorialTest, ArabicMessagesReadTopToBottomWithJoinedLetters) {
    OpenTutorial("Arapski");
    auto table = localization::TextTable::LoadGame("Arapski");
    ASSERT_TRUE(table);
    d().Advance(0.6f);
    // Counts the messages that break into several lines. Without at least one, the checks on the
    // order of lines would pass whatever that order was.
    int wrapped = 0;
    for (std::size_t m = 0; m < 6; ++m) {
        std::string raw = table->Entry(TutorialMatching::kMessageEntries[m]);
        std::string lines = localization::SpaceWrap(raw);
        wrapped += lines.find('\n') != std::string::npos;
        // The text is wrapped first and shaped afterwards. Shaping puts letters in visual order,
        // so wrapping the shaped text would break it from the wrong end and put the end of the
        // message on top.
        EXPECT_EQ(tutorial->poruka[m], localization::ShapeArabic(lines)) << "message " << m;
        // The first line shown is the first line of the message, shaped.
        std::string top = tutorial->poruka[m].substr(0, tutorial->poruka[m].find('\n'));
        EXPECT_EQ(top, localization::ShapeArabic(lines.substr(0, lines.find('\n')))) << "message " << m;
        // No word comes out as its bare letters turned round.
        std::string firstWord = raw.substr(0, raw.find(' '));
        EXPECT_EQ(tutorial->poruka[m].find(localization::ReverseText(firstWord)), std::string::npos)
            << "message " << m;
    }
    EXPECT_GT(wrapped, 0) << "the table's messages should be long enough to wrap";
    EXPECT_EQ(Bubble(), tutorial->poruka[0]);
    EXPECT_TRUE(d().Find("TekstPoruke")->GetComponent<engine::TextLabel>()->rightToLeft);
    EXPECT_EQ(d().Label("skipTekst"), localization::ShapeArabic(table->Entry(TutorialMatching::kSkipEntry)));
}

// Builds a folder of faulty tables and removes it when the test ends, even if an ASSERT returns
// early. The process number in its name keeps test programs running side by side from sharing it.
class TableFolder {
public:
    TableFolder()
        : root(std::filesystem::temp_directory_path() / ("matching-tables-" + std::to_string(::getpid()))) {
        std::filesystem::create_directories(root / "Lokalizacija");
        // The first table has unclosed tags and cannot be parsed; the second is well formed but
        // has two entries, too few for the messages.
        Write("Pokvaren", "<tekstovi><a>nije zatvoreno");
        Write("Kratak", "<tekstovi><a>Jedan</a><b>Dva</b></tekstovi>");
    }
    ~TableFolder() { std::filesystem::remove_all(root); }
    std::string Path() const { return root.string(); }

private:
    void Write(const std::string& name, const std::string& text) {
        // The stream is a temporary, so the file is written out and closed at the end of this
        // statement, before a tutorial reads it.
        std::ofstream(root / "Lokalizacija" / name) << text;
    }
    std::filesystem::path root;
};

TEST_F(MatchingTutorialTest, WithoutAWholeTableOnlySkipWorks) {
    TableFolder tables;
    // Among the cases are a name without a table, one that points outside the table folder, and
    // the two faulty tables. They must all end alike: no message, no reaction to the pair or
    // background, and a working skip button.
    for (const char* language : {"", "Nepostojeci", "../settings", "Pokvaren", "Kratak"}) {
        SCOPED_TRACE(language);
        OpenTutorial(language, {tables.Path()});
        d().Advance(1.0f);
        EXPECT_EQ(Bubble(), "");
        EXPECT_FALSE(tutorial->moze);
        EXPECT_TRUE(d().Logs().Contains("only the skip button works"));
        ASSERT_TRUE(d().Tap(practice::kElement1));
        EXPECT_FALSE(tutorial->kliknuo);
        ASSERT_TRUE(d().Tap(practice::kUprightBackground));
        EXPECT_EQ(tutorial->stanje, 0);
        ASSERT_TRUE(d().Tap(practice::kMatchingSkipButton));
        EXPECT_EQ(d().CurrentScene(), shared::Scenes::kMainScene);
    }
}

// Checks both ends and the middle of the blend. Where the result may come out as either 0 or 360,
// or 180 or -180, TurnGap compares directions instead of numbers. From -170 to 170 is 340 degrees
// through 0 but 20 through 180, so the middle must be 180.
TEST(NlerpTurnTest, GoesAlongTheShorterArc) {
    EXPECT_NEAR(practice::NlerpTurn(0, 90, 0), 0, 1e-4f);
    EXPECT_NEAR(practice::NlerpTurn(0, 90, 1), 90, 1e-3f);
    EXPECT_NEAR(practice::NlerpTurn(0, 90, 0.5f), 45, 1e-3f);
    // From 350 to 10 the short way passes through 0, not 180.
    EXPECT_LT(TurnGap(practice::NlerpTurn(350, 10, 0.5f), 0), 1e-3f);
    EXPECT_LT(TurnGap(practice::NlerpTurn(-170, 170, 0.5f), 180), 1e-3f);
}

}  // namespace
