// The math tutorial as a player meets it: the first message after half a
// second, the right answer, the four background taps that lead out, skip,
// taps that slide off, Arabic texts, a broken table and the back key.
#include <gtest/gtest.h>

#include <memory>

#include "backend/headless/HeadlessDriver.h"
#include "engine/Engine.h"
#include "engine/scene/Physics.h"
#include "engine/time/Animation.h"
#include "game/practice/TutorialMath.h"
#include "game/shared/Constants.h"
#include "game/shared/GameSettings.h"
#include "game/shared/PlatformFlags.h"
#include "localization/LocalizationKeys.h"
#include "localization/TextFixing.h"
#include "localization/TextTable.h"
#include "support/SceneFixture.h"

using practice::TutorialMath;

namespace {

// Each test gets its own driver, while the scene to load, the platform flags and the host handler
// are shared by the whole program and so are set or cleared around it. Open must come before the
// other helpers, as it fills the tutorial pointer.
class TutorialTest : public ::testing::Test {
protected:
    bool adOnScreen = false;
    void SetUp() override {
        // Tests that loop call SetUp again, so a driver may still be alive here. It is dropped
        // before the shared values change and before a new one is built; assigning alone would
        // construct the second driver while the first still existed.
        driver.reset();
        shared::Constants::sceneToLoadAfterTutorial = "MainScene";
        adOnScreen = false;
        // The flag is asked through the fixture at each call, so a test can set adOnScreen while
        // the scene is running.
        shared::PlatformFlags::Set({nullptr, nullptr, [this] { return adOnScreen; }});
        driver = std::make_unique<backend::HeadlessDriver>(
            backend::DriverOptions{.registerScenes = support::RegisterBuildWithStandIns});
    }
    void TearDown() override {
        // The driver goes first, while the flag callback it may use is still in place. The
        // callbacks are then cleared because they capture the fixture or a test's local variables,
        // which do not outlive the test.
        driver.reset();
        shared::PlatformFlags::Set({});
        engine::HostActivity::SetHandler(nullptr);
    }

    void Open(const std::string& language = "") {
        // Without a language the preference stays unset, and the tests that open the scene this
        // way expect the English texts. When given, it is stored before the load so that the
        // starting scene finds it.
        if (!language.empty())
            d().Prefs().SetString(localization::kLanguageKey, language);
        ASSERT_TRUE(d().LoadScene("Tutorial"));
        tutorial = d().Find("TutorialMath")->GetComponent<TutorialMath>();
        ASSERT_NE(tutorial, nullptr);
    }
    std::string Bubble() { return d().Label("TekstPoruke"); }
    static std::string English(int entry) {
        return localization::TextTable::LoadGame("Engleski")->Entry(entry);
    }
    // Here the messages are consecutive table entries, so an offset from the first is enough.
    // Wrapping matches what the bubble shows.
    static std::string EnglishMessage(int message) {
        return localization::SpaceWrap(English(TutorialMath::kFirstMessageEntry + message));
    }
    // Does not wait for the first message, so a test can also answer before it appears. Afterwards
    // the state is 1, from which the background taps go on.
    void AnswerRight() {
        ASSERT_TRUE(d().Tap(practice::kAnswerButton2));
        ASSERT_EQ(tutorial->stanje, 1);
    }

    backend::HeadlessDriver& d() { return *driver; }
    std::unique_ptr<backend::HeadlessDriver> driver;
    TutorialMath* tutorial = nullptr;
};

TEST_F(TutorialTest, FirstMessageAppearsAfterHalfASecond) {
    Open();
    EXPECT_EQ(d().Label("skipTekst"), English(TutorialMath::kSkipEntry));
    EXPECT_EQ(Bubble(), "");
    // The two waits bracket the half second: at 0.4 s the bubble must still be empty, and at 0.6 s
    // the message must be there.
    d().Advance(0.4f);
    EXPECT_EQ(Bubble(), "");
    d().Advance(0.2f);
    EXPECT_EQ(Bubble(), EnglishMessage(0));
    EXPECT_TRUE(d().Find("Oblacic")->GetComponent<engine::Animation>()->IsPlaying(practice::kBubbleClip));
    EXPECT_EQ(d().Label("BrojPoena"), "0");
}

TEST_F(TutorialTest, RightAnswerScoresFlashesAndShowsTheNextMessage) {
    Open();
    d().Advance(0.6f);
    AnswerRight();
    EXPECT_FALSE(d().IsShown("Pitanje"));
    EXPECT_TRUE(d().IsShown("NastaviZnak"));
    EXPECT_EQ(d().Label("BrojPoena"), "1");
    EXPECT_EQ(*d().ColorOf("Kockica"), engine::Color(0, 1, 0, 1));
    EXPECT_EQ(Bubble(), EnglishMessage(1));
    EXPECT_EQ(d().SoundsPlayed().back(), "sounds/correct");
    // The green is only a flash: half a second after the answer the cube must be white again.
    d().Advance(0.5f);
    EXPECT_EQ(*d().ColorOf("Kockica"), engine::Color::White());
}

TEST_F(TutorialTest, OnALandscapeScreenTheGuideTalksFromTheLeftAndTheQuestionStandsOnTheRight) {
    Open("Engleski");
    d().Advance(0.6f);
    // The portrait positions are kept so that the end of the test can demand exactly the same ones
    // after turning there and back.
    engine::Vector3 portraitBubble = d().Find("Oblacic")->GetTransform().Position();
    engine::Vector3 portraitAnswer = d().Find(practice::kAnswerButton2)->GetTransform().Position();

    d().Backend().Resize(1920, 1080);
    // The layout follows the new window size during a frame, so this step must come before any
    // position is read.
    d().Step();
    auto screenX = [&](const char* name) { return d().ScreenPointOf(name)->x; };
    for (const char* left : {"Oblacic", "Vodic"})
        EXPECT_LT(screenX(left), 960) << left;
    for (const char* right : {practice::kAnswerButton2, "Kockica", practice::kMathSkipButton})
        EXPECT_GT(screenX(right), 960) << right;
    // The meadow, which takes the taps that go on, covers the whole width.
    EXPECT_GE(d().Find(practice::kUprightBackground)->GetComponent<engine::BoxCollider>()->size.x,
              9.6f * 2 * 1920 / 1080);
    // The bubble still points down at the guide.
    EXPECT_GT(d().ScreenPointOf("Oblacic")->y, d().ScreenPointOf("Vodic")->y);
    // Answering in landscape shows that the button takes taps where it is now drawn, not just that
    // its picture has moved.
    AnswerRight();
    EXPECT_EQ(Bubble(), EnglishMessage(1));

    d().Backend().Resize(1080, 1920);
    d().Step();
    EXPECT_EQ(d().Find("Oblacic")->GetTransform().Position(), portraitBubble);
    EXPECT_EQ(d().Find(practice::kAnswerButton2)->GetTransform().Position(), portraitAnswer);
}

TEST_F(TutorialTest, AnAnswerBeforeTheFirstMessageIsAcceptedAndKeepsItsMessage) {
    Open();
    AnswerRight();
    // Long enough for the delayed first message to have come. It must not replace the message that
    // the early answer has already brought up.
    d().Advance(1.0f);
    EXPECT_EQ(d().Label("BrojPoena"), "1");
    EXPECT_EQ(Bubble(), EnglishMessage(1));
}

TEST_F(TutorialTest, FourBackgroundTapsAfterTheAnswerLeave) {
    shared::Constants::sceneToLoadAfterTutorial = "GamePlayScene";
    Open();
    d().Advance(0.6f);
    AnswerRight();
    // The answer leaves the state at 1, so three taps lead through states 2 to 4 and the fourth,
    // below, loads the scene chosen before opening.
    for (int message = 2; message <= 4; ++message) {
        ASSERT_TRUE(d().Tap(practice::kUprightBackground));
        EXPECT_EQ(tutorial->stanje, message);
        EXPECT_EQ(Bubble(), EnglishMessage(message));
        EXPECT_EQ(d().CurrentScene(), "Tutorial");
    }
    ASSERT_TRUE(d().Tap(practice::kUprightBackground));
    EXPECT_EQ(d().CurrentScene(), "GamePlayScene");
}

TEST_F(TutorialTest, TheAnswerCountsOnce) {
    Open();
    d().Advance(0.6f);
    AnswerRight();
    // Where the answer stood there is only background now.
    ASSERT_TRUE(d().Tap(practice::kAnswerButton2));
    EXPECT_EQ(d().Label("BrojPoena"), "1");
    // The tap went through to the background and moved the tutorial from state 1 to 2, yet the
    // score stayed at 1.
    EXPECT_EQ(tutorial->stanje, 2);
}

TEST_F(TutorialTest, BackgroundBeforeTheAnswerAndOtherObjectsDoNothing) {
    Open();
    d().Advance(0.6f);
    for (const char* name :
         {"PozadinaUspravna", "DugmeRez1", "DugmeRez3", "Jednacina", "Oblacic", "Kockica"}) {
        SCOPED_TRACE(name);
        ASSERT_TRUE(d().Tap(name));
        EXPECT_EQ(tutorial->stanje, 0);
        EXPECT_TRUE(d().IsShown("Pitanje"));
        EXPECT_EQ(Bubble(), EnglishMessage(0));
    }
    // Wrong answers are silent as well as without effect, so no sound at all may have been played
    // by now.
    EXPECT_TRUE(d().SoundsPlayed().empty());
    AnswerRight();
    // After the answer the bubble still does not stand in for the background: a tap on it must not
    // bring the next message.
    ASSERT_TRUE(d().Tap("Oblacic"));
    EXPECT_EQ(tutorial->stanje, 1);
}

TEST_F(TutorialTest, SkipLeavesAtAnyStep) {
    // The number is how many background taps follow the answer, and -1 means no answer at all.
    // With 3 the state is 4, the last message, where one more background tap would leave.
    for (int answeredTaps : {-1, 0, 3}) {
        SCOPED_TRACE(answeredTaps);
        // The skip of the previous pass has left the tutorial, so each pass needs a fresh driver.
        SetUp();
        Open();
        if (answeredTaps >= 0)
            AnswerRight();
        for (int i = 0; i < answeredTaps; ++i)
            ASSERT_TRUE(d().Tap(practice::kUprightBackground));
        ASSERT_TRUE(d().Tap(practice::kMathSkipButton));
        EXPECT_EQ(d().CurrentScene(), "MainScene");
    }
}

TEST_F(TutorialTest, APressThatSlidesToAnotherObjectDoesNothing) {
    Open();
    ASSERT_TRUE(d().Drag(practice::kAnswerButton2, practice::kUprightBackground));
    EXPECT_EQ(tutorial->stanje, 0);
    EXPECT_TRUE(d().IsShown("Pitanje"));
    // The opposite slide: releasing over the right answer must not count when the press began on a
    // wrong one.
    ASSERT_TRUE(d().Drag("DugmeRez1", practice::kAnswerButton2));
    EXPECT_EQ(tutorial->stanje, 0);
    ASSERT_TRUE(d().Drag(practice::kUprightBackground, practice::kMathSkipButton));
    // Gives a scene change that was wrongly asked for a frame to happen; otherwise the check could
    // pass too early.
    d().Step();
    EXPECT_EQ(d().CurrentScene(), "Tutorial");
}

TEST_F(TutorialTest, ArabicMessagesAreWrappedThenShapedAndTheSkipLabelOnlyShaped) {
    Open("Arapski");
    auto table = localization::TextTable::LoadGame("Arapski");
    ASSERT_TRUE(table);
    d().Advance(0.6f);
    // Becomes true once some message comes out differently when shaped before wrapping. If none
    // did, the comparisons in the loop could not tell whether the tutorial uses the right order.
    bool orderMatters = false;
    for (int m = 0; m < TutorialMath::kMessages; ++m) {
        std::string raw = table->Entry(TutorialMath::kFirstMessageEntry + m);
        std::string expected = localization::ShapeArabic(localization::SpaceWrap(raw));
        EXPECT_EQ(tutorial->poruka[static_cast<std::size_t>(m)], expected) << "message " << m;
        orderMatters |= expected != localization::SpaceWrap(localization::ShapeArabic(raw));
    }
    EXPECT_TRUE(orderMatters) << "the table's messages cannot tell the two orders apart";
    EXPECT_EQ(Bubble(), tutorial->poruka[0]);
    EXPECT_EQ(d().Label("skipTekst"), localization::ShapeArabic(table->Entry(TutorialMath::kSkipEntry)));
}

TEST_F(TutorialTest, AMissingOrBadTableKeepsTheScenesOwnTexts) {
    // One name has no table and two try to climb out of the table folder. All must be treated as a
    // missing table.
    for (const char* language : {"Nepostojeci", "../settings", "Engleski/../../x"}) {
        SCOPED_TRACE(language);
        SetUp();
        Open(language);
        d().Advance(0.6f);
        // The scene's own texts go through the same wrapping as table texts. Unlike the matching
        // tutorial, this one stays playable without a table, so the right answer still works
        // below.
        EXPECT_EQ(Bubble(), localization::SpaceWrap(tutorial->messageScenes[0]));
        EXPECT_EQ(d().Label("skipTekst"), "Skip");
        AnswerRight();
        ASSERT_TRUE(d().Tap(practice::kMathSkipButton));
        EXPECT_EQ(d().CurrentScene(), "MainScene");
    }
}

TEST_F(TutorialTest, BackKeyClosesAShownAdOnly) {
    std::vector<std::pair<std::string, std::vector<std::string>>> calls;
    // Records every call to the host instead of carrying it out, so the test can check both that
    // none is made and what exactly is sent.
    engine::HostActivity::SetHandler([&](const std::string& method, const std::vector<std::string>& args) {
        calls.emplace_back(method, args);
        return std::string();
    });
    Open();
    d().PressKey(engine::KeyCode::Escape);
    EXPECT_TRUE(calls.empty());

    adOnScreen = true;
    d().PressKey(engine::KeyCode::Escape);
    // An ASSERT, because the lines below read calls[0] and must not run on an empty list. One key
    // press must make exactly one call.
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].first, "SkloniChartboost");
    EXPECT_EQ(calls[0].second, std::vector<std::string>{"nesto"});
    // Closing the ad uses up the key press: the tutorial stays open.
    EXPECT_EQ(d().CurrentScene(), "Tutorial");
}

}  // namespace

// A table that has only some of the tutorial's messages: the missing ones stay
// empty rather than falling back to another language on the same screen.
class TutorialTablesTest : public support::SceneTest {};

TEST_F(TutorialTablesTest, MissingMessagesStayEmpty) {
    auto english = localization::TextTable::LoadGame("Engleski");
    ASSERT_TRUE(english);
    // Entries up to the first message, then the first message only: the others are missing.
    std::string table = "<tekstovi>";
    // Entries count from 0, so the loop runs up to and including kFirstMessageEntry. If that were
    // 2, the table would hold x, x, Tocka: just long enough for message 0, with message 1 already
    // past its end.
    for (int i = 0; i <= TutorialMath::kFirstMessageEntry; ++i)
        table += "<e>" + std::string(i == TutorialMath::kFirstMessageEntry ? "Tocka" : "x") + "</e>";
    table += "</tekstovi>";
    StartWithTables({{"Delimicni", table}});
    ASSERT_TRUE(Open("Tutorial", "Delimicni"));
    auto* tutorial = d().Find("TutorialMath")->GetComponent<TutorialMath>();
    d().Advance(0.6f);
    EXPECT_EQ(d().Label("TekstPoruke"), "Tocka");
    for (int m = 1; m < TutorialMath::kMessages; ++m)
        EXPECT_EQ(tutorial->poruka[static_cast<std::size_t>(m)], "") << "message " << m;
}
