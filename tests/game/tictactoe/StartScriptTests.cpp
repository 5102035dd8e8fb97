// The tic-tac-toe menu in the running scene: the rules screen and its box,
// the launch count and the rating prompt, the back key and the languages.
#include <limits>

#include "TicTacToeFixture.h"
#include "engine/scene/Scene.h"
#include "game/tictactoe/TicTacToeTexts.h"
#include "localization/TextFixing.h"

using namespace tictactoe;
using tictactoe::test::TicTacToeScene;

namespace {

/// Stands in for the ad orchestration component and notes what it was asked.
struct FakeKomunikacija : engine::Component {
    // Names of the received messages in order of arrival; the launch test checks only how many
    // there are.
    std::vector<std::string> questions;
    void Awake() override {
        for (const char* m : {"RateTheGame", "MoreGames"})
            OnMessage(m, [this, m](const engine::MessageArg&) { questions.push_back(m); });
    }
};

}  // namespace

// Loads the scene three times over the same prefs: closed unchecked, closed checked, then skipped.
// Only the prefs carry the choice from one load to the next.
TEST_F(TicTacToeScene, RulesScreenStaysUntilOkIsTappedWithTheBoxChecked) {
    ASSERT_TRUE(d.LoadScene("TicTacToe"));
    EXPECT_TRUE(d.IsShown("PrviEkran"));
    EXPECT_FALSE(d.IsShown("SvePocetak"));
    EXPECT_TRUE(d.Label("PravilaText").starts_with("Tic Tac Toe Game Rules:"));
    ASSERT_TRUE(d.Tap("OK"));
    EXPECT_FALSE(d.IsShown("PrviEkran"));
    EXPECT_TRUE(d.IsShown("Polje4"));
    // Closing with the box unchecked leaves no key behind, and that missing key is what brings the
    // rules back on the next load.
    EXPECT_FALSE(d.Prefs().HasKey(kRulesScreenKey));

    ASSERT_TRUE(d.LoadScene("TicTacToe"));
    EXPECT_TRUE(d.IsShown("PrviEkran"));
    ASSERT_TRUE(d.Tap("Checkbox"));
    EXPECT_TRUE(d.IsShown("Check"));
    ASSERT_TRUE(d.Tap("Checkbox"));
    EXPECT_FALSE(d.IsShown("Check"));
    // The third tap leaves the box checked again (on, off, on), so OK now has a choice to store.
    ASSERT_TRUE(d.Tap("Checkbox"));
    ASSERT_TRUE(d.Tap("OK"));
    // This is the same value LoadBoard in the fixture writes to skip the rules screen, so the two
    // must stay in step.
    EXPECT_EQ(d.Prefs().GetString(kRulesScreenKey), "a");
    EXPECT_FALSE(d.SoundsPlayed().empty());

    ASSERT_TRUE(d.LoadScene("TicTacToe"));
    EXPECT_FALSE(d.IsShown("PrviEkran"));
    EXPECT_TRUE(d.IsShown("SvePocetak"));
}

// The same key does two things depending on the open screen: the first press only closes the
// rules, and the second, on the start panel, asks the engine to quit. Neither press may store the
// choice to hide the rules.
TEST_F(TicTacToeScene, BackKeyOnTheRulesScreenClosesItForThisVisitOnly) {
    ASSERT_TRUE(d.LoadScene("TicTacToe"));
    d.PressKey(engine::KeyCode::Escape);
    EXPECT_TRUE(d.IsShown("SvePocetak"));
    EXPECT_FALSE(d.Engine().QuitRequested());
    EXPECT_FALSE(d.Prefs().HasKey(kRulesScreenKey));
    d.PressKey(engine::KeyCode::Escape);
    EXPECT_TRUE(d.Engine().QuitRequested());
}

// Each case stores a count, loads the scene once and reads back the raised count. The question is
// due when the new count is a multiple of seven, so a stored 6 becomes 7 and asks, and 13 becomes
// 14 and asks.
TEST_F(TicTacToeScene, EverySeventhStoredLaunchAsksForARatingUnlessRated) {
    struct Case {
        int stored;  // -1: absent
        bool rated;
        int expectedCount;
        bool asks;
    };
    // An absent count ends at 2, as if 1 had been stored, and the negative -9 is treated the same
    // way. A stored 20 reaches 21, a multiple of seven, but the rated flag keeps the prompt away.
    // The largest int stays where it is, because adding one would overflow.
    for (const Case& c :
         {Case{-1, false, 2, false}, Case{5, false, 6, false}, Case{6, false, 7, true},
          Case{13, false, 14, true}, Case{20, true, 21, false}, Case{-9, false, 2, false},
          Case{std::numeric_limits<int>::max(), false, std::numeric_limits<int>::max(), false}}) {
        // A separate driver per case keeps prefs from leaking between cases. It also registers its
        // own scene builder, since the fixture's scene has no object for the fake component to sit
        // on.
        backend::HeadlessDriver fresh({.registerScenes = [](engine::Engine& e) {
            e.RegisterScene("TicTacToe", 9, [](engine::Scene& s) {
                BuildTicTacToeScene(s);
                s.CreateObject(shared::Komunikacija::kObject)->AddComponent<FakeKomunikacija>();
            });
        }});
        // Here -1 means that the key is not written at all, which is a different start from a
        // stored negative number such as -9.
        if (c.stored != -1)
            fresh.Prefs().SetInt(kStartCountKey, c.stored);
        if (c.rated)
            fresh.Prefs().SetString(kRatedKey, "1");
        ASSERT_TRUE(fresh.LoadScene("TicTacToe"));
        EXPECT_EQ(fresh.Prefs().GetInt(kStartCountKey), c.expectedCount) << c.stored;
        auto* k = fresh.Find(shared::Komunikacija::kObject)->GetComponent<FakeKomunikacija>();
        EXPECT_EQ(k->questions.size(), c.asks ? 1u : 0u) << c.stored;
    }
}

// A stored 6 becomes 7 on load, so the rating question is due at once. With no component to
// receive it, the message must end up in the log and leave the menu usable.
TEST_F(TicTacToeScene, RatingAndMoreWithoutTheOrchestrationComponentOnlyLog) {
    d.Prefs().SetInt(kStartCountKey, 6);
    LoadBoard();
    EXPECT_TRUE(d.Logs().Contains("RateTheGame"));
    ASSERT_TRUE(d.Tap("More"));
    EXPECT_TRUE(d.Logs().Contains("MoreGames"));
    EXPECT_TRUE(d.IsShown("SvePocetak"));
    // The answer arrives as a message with a text argument. What gets stored is "1" even though
    // the argument is "x".
    d.Find("StartScript")->SendMessage("Ocenio", std::string("x"));
    EXPECT_EQ(d.Prefs().GetString(kRatedKey), "1");
}

TEST_F(TicTacToeScene, LanguageButtonsRelabelTheMenuAndStoreTheIndex) {
    ASSERT_TRUE(d.LoadScene("TicTacToe"));
    // The rules screen has buttons with the languages' own names.
    ASSERT_TRUE(d.Tap("Jezik3"));
    EXPECT_EQ(d.Prefs().GetInt(kLanguageIndexKey), 3);
    EXPECT_EQ(d.Label("DontText"), "Nicht mehr anzeigen");
    EXPECT_TRUE(d.Label("PravilaText").starts_with("Tic Tac Toe Spielregeln"));
    EXPECT_EQ(d.Label("Easy"), "Leicht");
    // The board's headings and the statistics labels must change together with the menu buttons,
    // so one label from each group is checked.
    EXPECT_EQ(d.Label("Ukupno0Naslov"), "Siege X");
    EXPECT_EQ(d.Label("Ukupno1Naslov"), "Siege O");
    EXPECT_EQ(d.Label("StatsText8"), "Remis");
    // The rules screen has to be closed first, because the short-code buttons belong to the start
    // panel behind it.
    ASSERT_TRUE(d.Tap("OK"));
    ASSERT_TRUE(d.Tap("JezikKod5"));  // the start panel's strip of short codes
    EXPECT_EQ(d.Label("Easy"), "Fácil");
    EXPECT_EQ(d.Label("DugmeReset2Play"), "Borrar 2J");

    StartScript& menu = Menu();
    // Lokalizuj takes the index as text, so the test can pass it numbers and words that no button
    // would send.
    menu.Lokalizuj("17");
    EXPECT_TRUE(d.Label("PravilaText").starts_with("टिक टैक टो")) << "Hindi has its rules";
    EXPECT_EQ(d.Label("DontText"), "फिर से न दिखाएँ");
    EXPECT_EQ(d.Label("Medium"), "मध्यम");
    menu.Lokalizuj("26");
    EXPECT_EQ(d.Label("DontText"), "Jangan tunjukkan lagi");
    EXPECT_TRUE(d.Label("PravilaText").starts_with("Peraturan"));
    EXPECT_EQ(d.Label("Hard"), "Sukar");

    menu.Lokalizuj("27");
    // The label holds the joined letter forms rather than the raw text, so the expected string has
    // to go through the same shaping.
    EXPECT_EQ(d.Label("Easy"), localization::ShapeArabic("سهل")) << "Arabic joined";
    EXPECT_EQ(d.Label("Ukupno0Naslov"), localization::ShapeArabic("فوز X"));
    // Returns to index 26 so that the bad indexes below are checked against plain, known texts
    // such as "Sukar".
    menu.Lokalizuj("26");

    // Index 40 lies past the last language. It is still stored and logged, but the labels keep the
    // texts of index 26.
    menu.Lokalizuj("40");
    EXPECT_EQ(d.Prefs().GetInt(kLanguageIndexKey), 40);
    EXPECT_EQ(d.Label("Hard"), "Sukar");
    EXPECT_TRUE(d.Logs().Contains("Language index 40"));
    // Text that is not a number changes nothing, so the stored index remains 40 from the call
    // before.
    menu.Lokalizuj("tri");
    EXPECT_EQ(d.Prefs().GetInt(kLanguageIndexKey), 40);
    // Index 0 is no real language: its rules text is just "1", and the buttons keep their previous
    // texts.
    menu.Lokalizuj("0");
    EXPECT_EQ(d.Label("PravilaText"), "1");
    EXPECT_EQ(d.Label("Hard"), "Sukar");
}

TEST_F(TicTacToeScene, AFirstVisitSpeaksTheGamesLanguageAndALaterOneItsOwn) {
    struct Case {
        const char* language;
        int index;
        const char* easy;
        const char* score;
    };
    for (const Case& c : {Case{"Nemacki", 3, "Leicht", "Siege X"}, Case{"Kineski", 28, "简单", "X 胜"},
                          Case{"Vijetnamski", 29, "Dễ", "X thắng"}, Case{"Engleski", 1, "Easy", "X wins"}}) {
        SCOPED_TRACE(c.language);
        // Removing the menu's own index turns each pass into a first visit, where the index has to
        // be derived from the game's language name.
        d.Prefs().DeleteKey(kLanguageIndexKey);
        d.Prefs().SetString("jezik", c.language);
        ASSERT_TRUE(d.LoadScene("TicTacToe"));
        EXPECT_EQ(d.Prefs().GetInt(kLanguageIndexKey), c.index);
        EXPECT_EQ(d.Label("Easy"), c.easy);
        EXPECT_EQ(d.Label("Ukupno0Naslov"), c.score);
    }
    // Its own stored choice wins over the game's language at the next visit.
    d.Prefs().SetInt(kLanguageIndexKey, 5);
    ASSERT_TRUE(d.LoadScene("TicTacToe"));
    EXPECT_EQ(d.Label("Easy"), "Fácil");
    // The menu's index 5 must not be written back to the game's language, which still holds the
    // name from the last case.
    EXPECT_EQ(d.Prefs().GetString("jezik"), "Engleski");
}

TEST_F(TicTacToeScene, ShareTakesTheBoardsPictureOnlyWhenOneCanBeTaken) {
    LoadBoard();
    EXPECT_EQ(d.Label("Share"), "Share");
    ASSERT_TRUE(d.Tap("Share"));
    // The picture attempt is given two frames to finish before the log and the host calls are
    // checked.
    d.Step(2);
    // Without a window nothing is drawn, so nothing is handed on to share.
    EXPECT_TRUE(d.Logs().Contains("the board's picture could not be taken"));
    // The fixture's handler records each host call by name, so a zero count shows that no picture
    // was passed on.
    EXPECT_EQ(std::count(hostCalls.begin(), hostCalls.end(), std::string("SaveToSD")), 0);
    EXPECT_TRUE(d.IsShown("SvePocetak"));
}
