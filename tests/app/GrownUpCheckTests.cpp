// The grown-up check in front of every way out of the game, as the game sets
// it up: an adult goes straight through; a child or a user of unknown age gets
// the card, which opens the link only for the number typed right, closes on a
// wrong digit, on Back and on Escape, ignores a held key, draws a new number
// each time and reads in the device's language.
#include <gtest/gtest.h>

#include <optional>
#include <set>

#include "GameSessionFixture.h"

#include "game/composer/ComposerNames.h"
#include "game/menu/MainSceneNames.h"
#include "localization/LocalizationManager.h"
#include "localization/MiscellaneousHelper.h"
#include "localization/NumberWords.h"
#include "localization/ServiceTexts.h"
#include "services/consent/GrownUpGate.h"

namespace {

using localization::LaguageEnums;
using localization::LocalizationManager;

// Plays whole sessions of the game and checks when the card stands between a tapped button and the
// way out. SetUp installs a handler that collects each opened link in `opened`, Start begins a
// session for a given age on the main scene, and the tests tap a button, read the card's number
// with AskedNumber, type it with TapKey and compare `opened` or the log. Two tests run several
// sessions in one body by calling TearDown and SetUp themselves, so both must work repeatedly on
// the same fixture.
class GrownUpCheckTest : public app_test::GameSession {
protected:
    std::vector<std::string> opened;

    void SetUp() override {
        GameSession::SetUp();
        engine::Application::SetOpenUrlHandler([this](const std::string& url) { opened.push_back(url); });
    }
    void TearDown() override {
        // The handler holds `this`, so it is dropped before the fixture goes. The language and
        // locale source are put back too, or the language test's last locale would reach the next
        // session.
        engine::Application::SetOpenUrlHandler(nullptr);
        LocalizationManager::ForgetDetectedLanguage();
        localization::MiscellaneousHelper::SetLocaleSource(nullptr);
        GameSession::TearDown();
    }
    void Start(std::optional<int> age) {
        StartGame({{"store",
                    {{"moreGamesUrl", "https://store.example/dev"},
                     {"privacyPolicyUrl", "https://store.example/privacy"}}}},
                  age);
        ASSERT_TRUE(Open(shared::Scenes::kMainScene));
        Settle();
    }
    consent::GrownUpCheck& Card() { return consent::GrownUpGate::instance->Check(); }
    /// The number the card asks for, read back from its words as a grown-up reads them.
    int AskedNumber(LaguageEnums language = LaguageEnums::en) {
        // Tries each two-digit number above 20 that does not end in zero and compares its words
        // with the card's. No match gives -1, which is why callers check for more than 20 before
        // splitting the number: 47 is typed as 47 / 10 = 4, then 47 % 10 = 7.
        for (int n = 21; n < 100; ++n)
            if (n % 10 && localization::NumberInWords(n, language) == Card().Words())
                return n;
        return -1;
    }
    void TapKey(int digit) {
        auto point = Card().KeyPoint(digit);
        // KeyPoint may give no point, so it is checked before the dereference below.
        ASSERT_TRUE(point);
        d().TapAt(*point);
    }
};

TEST_F(GrownUpCheckTest, AnAdultLeavesAtOnceAChildOrAnUnknownAgeMeetsTheCard) {
    struct Case {
        std::optional<int> age;
        bool card;
    };
    // 13 is the youngest age that passes and 12 the oldest that meets the card. A stored -1 and no
    // stored age at all both count as unknown.
    for (const Case& c :
         {Case{30, false}, Case{13, false}, Case{12, true}, Case{-1, true}, Case{std::nullopt, true}}) {
        SCOPED_TRACE(c.age ? std::to_string(*c.age) : "unknown");
        Start(c.age);
        ASSERT_TRUE(d().Tap(menu::names::kMoreGamesButton));
        Settle();
        EXPECT_EQ(Card().Shown(), c.card);
        EXPECT_EQ(opened.size(), c.card ? 0u : 1u);
        // Each age needs a fresh session. The test framework's own SetUp serves the first case and
        // its own TearDown closes the last SetUp made here; `opened` is cleared by hand because
        // TearDown leaves it alone.
        TearDown();
        opened.clear();
        SetUp();
    }
}

TEST_F(GrownUpCheckTest, OnlyTheNumberTypedRightOpensTheLink) {
    Start(8);
    // The right number, by the keypad.
    ASSERT_TRUE(d().Tap(menu::names::kPrivacyButton));
    ASSERT_TRUE(Card().Shown());
    d().Step();
    EXPECT_FALSE(d().Engine().GameCovered()) << "the game is not paused under the card";
    const int asked = AskedNumber();
    ASSERT_GT(asked, 20);
    TapKey(asked / 10);
    // The first right digit stays on the card and opens nothing; only the second completes the
    // number.
    EXPECT_EQ(Card().Typed(), std::to_string(asked / 10));
    EXPECT_TRUE(opened.empty());
    TapKey(asked % 10);
    EXPECT_FALSE(Card().Shown());
    // The whole list is compared, so a link opened twice would fail as well.
    EXPECT_EQ(opened, std::vector<std::string>{"https://store.example/privacy"});

    // A wrong first digit closes the card; nothing opens.
    opened.clear();
    ASSERT_TRUE(d().Tap(menu::names::kMoreGamesButton));
    const int next = AskedNumber();
    // One more than the right tens digit, wrapped to stay a single key: 47 gives 5, and 93 gives
    // (9 + 1) % 10 = 0. It can never equal the right digit.
    TapKey((next / 10 + 1) % 10);
    EXPECT_FALSE(Card().Shown());
    EXPECT_TRUE(opened.empty());

    // Back and Escape close it too.
    ASSERT_TRUE(d().Tap(menu::names::kMoreGamesButton));
    d().TapAt(*Card().BackPoint());
    EXPECT_FALSE(Card().Shown());
    ASSERT_TRUE(d().Tap(menu::names::kMoreGamesButton));
    d().PressKey(engine::KeyCode::Escape);
    EXPECT_FALSE(Card().Shown());
    EXPECT_TRUE(opened.empty());
}

TEST_F(GrownUpCheckTest, HoldingAKeyTypesNothingAndEachCardAsksANewNumber) {
    Start(std::nullopt);
    ASSERT_TRUE(d().Tap(menu::names::kMoreGamesButton));
    const int asked = AskedNumber();
    // The held key is the right first digit. A wrong one would close the card if it counted, and
    // the empty Typed() below would then say nothing about holding.
    d().PressAt(*Card().KeyPoint(asked / 10));
    d().Advance(5);
    EXPECT_EQ(Card().Typed(), "");
    EXPECT_TRUE(Card().Shown());
    d().PressKey(engine::KeyCode::Escape);

    std::set<std::string> asks;
    for (int i = 0; i < 6; ++i) {
        ASSERT_TRUE(d().Tap(menu::names::kMoreGamesButton));
        asks.insert(Card().Words());
        d().PressKey(engine::KeyCode::Escape);
    }
    // The set drops repeats. A draw may repeat an earlier number, so more than one distinct text
    // is asked for, not six.
    EXPECT_GT(asks.size(), 1u);
    EXPECT_TRUE(opened.empty());
}

TEST_F(GrownUpCheckTest, TheCardReadsInTheDevicesLanguage) {
    for (LaguageEnums language : {LaguageEnums::de, LaguageEnums::ar, LaguageEnums::ja, LaguageEnums::ru}) {
        SCOPED_TRACE(localization::NameOf(language));
        const std::string locale = std::string(localization::NameOf(language)) + "_XX.UTF-8";
        // The source must be in place before the detected language is forgotten, and both before
        // Start, so that the new session detects this locale. The lambda keeps its own copy of the
        // string.
        localization::MiscellaneousHelper::SetLocaleSource([locale] { return locale; });
        LocalizationManager::ForgetDetectedLanguage();
        Start(9);
        ASSERT_TRUE(d().Tap(menu::names::kMoreGamesButton));
        ASSERT_TRUE(Card().Shown());
        // The card's words are in the device's language, so the search must build its candidates
        // in the same one; the English default would find no match and return -1.
        const int asked = AskedNumber(language);
        EXPECT_GT(asked, 20) << Card().Words();
        // The card's texts in the device language, not English.
        for (int entry : {localization::service::kGrownUpTitle, localization::service::kGrownUpPrompt,
                          localization::service::kGrownUpBack}) {
            const std::string text = LocalizationManager::ServiceText(entry);
            EXPECT_FALSE(text.empty()) << entry;
            // Of the four languages only German is written in Latin letters. For it a lowercase
            // letter must be found; for Arabic, Japanese and Russian none may be.
            EXPECT_EQ(text.find_first_of("abcdefghijklmnopqrstuvwxyz") == std::string::npos,
                      language != LaguageEnums::de)
                << text;
        }
        TapKey(asked / 10);
        TapKey(asked % 10);
        EXPECT_EQ(opened, std::vector<std::string>{"https://store.example/dev"});
        TearDown();
        opened.clear();
        SetUp();
    }
}

TEST_F(GrownUpCheckTest, TheComposersWaysOutWaitForTheCheck) {
    StartGame({}, 7);
    ASSERT_TRUE(Open(shared::Scenes::kComposer));
    Settle();
    ASSERT_TRUE(d().Tap(composer::kMoreAppsButton));
    ASSERT_TRUE(Card().Shown());
    // This way out shows up as a host call in the log, not as a link in `opened`, so log lines are
    // counted: none while the card is up, one after the right number.
    EXPECT_EQ(d().Logs().Count("HostActivity." + std::string(composer::kMoreApps) + "("), 0);
    const int asked = AskedNumber();
    TapKey(asked / 10);
    TapKey(asked % 10);
    EXPECT_EQ(d().Logs().Count("HostActivity." + std::string(composer::kMoreApps) + "("), 1);
}

}  // namespace
