// The game texts of every language: full arrays and rules, and broken text
// data logged and read as empty; nesting beyond the limit is refused before
// the document is walked.
#include "TicTacToeFixture.h"
#include "engine/scene/Scene.h"
#include "game/tictactoe/TicTacToeTexts.h"

using namespace tictactoe;
using tictactoe::test::TicTacToeScene;

// Starts at 1 because index 0 is a placeholder whose rules text is "1". An empty text here would
// show up as a blank button or message in that language.
TEST_F(TicTacToeScene, EveryLanguageHasItsFullArrayAndRules) {
    TicTacToeTexts t = TicTacToeTexts::Load();
    for (int i = 1; i < kLanguageCount; ++i) {
        for (int u = 0; u < kEntryCount; ++u)
            EXPECT_FALSE(t.Text(i, static_cast<MenuEntry>(u)).empty())
                << kLanguageArrays[i] << " entry " << u;
        EXPECT_FALSE(t.HelpText[i].empty()) << i;
        EXPECT_FALSE(t.Dont[static_cast<std::size_t>(i)].empty()) << i;
        EXPECT_FALSE(t.JePobedio[i].empty());
        EXPECT_FALSE(t.Neresheno[i].empty());
    }
    EXPECT_EQ(t.HelpText[0], "1");
    EXPECT_EQ(t.Dont.size(), 30u);
    EXPECT_NE(t.JePobedio[17], t.JePobedio[1]) << "Hindi has its own result messages";
    EXPECT_NE(t.Neresheno[17], t.Neresheno[1]);
    EXPECT_EQ(t.Text(1, MenuEntry::OWins), "O wins");
    EXPECT_EQ(t.Neresheno[13], "Nerešeno");
}

TEST_F(TicTacToeScene, BrokenTextDataIsLoggedAndReadsEmpty) {
    // The capture has to exist before the texts are read, or the lines logged during loading would
    // be missed.
    engine::LogCapture logs;
    // Three faults in one document: a number where a string belongs, a string where a language's
    // array belongs, and no Neresheno key. The good entry "a" must survive beside them.
    TicTacToeTexts t = TicTacToeTexts::FromJson(R"({"JePobedio": ["a", 5], "jezici": {"Engleski": "x"}})");
    EXPECT_EQ(t.JePobedio[0], "a");
    EXPECT_EQ(t.JePobedio[1], "");
    EXPECT_EQ(t.Text(1, MenuEntry::Easy), "");
    EXPECT_EQ(t.Text(99, MenuEntry::Easy), "");
    EXPECT_TRUE(logs.Contains("Neresheno"));
    TicTacToeTexts broken = TicTacToeTexts::FromJson("{not json");
    // Even after a failed parse the array keeps its 30 entries, so indexing by language stays in
    // range.
    EXPECT_EQ(broken.Dont.size(), 30u);
    EXPECT_TRUE(logs.Contains("not valid JSON"));
}

TEST(TicTacToeTexts, DeeplyNestedTextsAreRefusedWithOneLogLine) {
    // The depth of 100000 is far past the limit of 64. It is placed under three different keys,
    // because the refusal must not depend on which part is being read.
    const std::string deep = std::string(100000, '[') + std::string(100000, ']');
    for (const std::string& text : {"{\"jezici\":" + deep + "}", "{\"JePobedio\":[" + deep + "]}",
                                    "{\"dugmadJezika\":[" + deep + "]}"}) {
        // A new capture for each text makes the count of one apply to that text alone.
        engine::LogCapture logs;
        TicTacToeTexts t = TicTacToeTexts::FromJson(text);
        EXPECT_EQ(logs.Count("Tic-tac-toe texts are not valid JSON (nested deeper than 64 levels)"), 1);
        EXPECT_EQ(t.JePobedio[1], "");
        EXPECT_EQ(t.languageButtons.size(), static_cast<std::size_t>(kLanguageCount - 1));
    }
}
