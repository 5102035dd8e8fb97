// The statistics screen in the running scene: the stored counts it shows and
// its resets, which reach the board.
#include "TicTacToeFixture.h"
#include "engine/scene/Scene.h"
#include "game/tictactoe/TicTacToeTexts.h"

using namespace tictactoe;
using tictactoe::test::TicTacToeScene;

TEST_F(TicTacToeScene, StatisticsShowStoredCountsAndResetsReachTheBoard) {
    // The stored order is totals first, then Easy, Medium, Hard and Expert, with X, O and draws
    // inside each group. The screen puts the totals in row 4, so values[0] appears in Stats40 and
    // values[5] in Stats02. The X totals deliberately disagree with the levels: 1 + 4 + 0 + 3 is
    // 8, yet the screen must show the stored 9.
    const int values[15] = {9, 8, 7, 1, 2, 3, 4, 5, 6, 0, 1, 2, 3, 4, 5};
    for (int i = 0; i < 15; ++i)
        d.Prefs().SetInt(kOnePlayerKeys[i], values[i]);
    d.Prefs().SetInt("brojPobedaXMulti", 11);
    // A string under a key that is read as a number must come out as 0, which Stats2P1 checks
    // below.
    d.Prefs().SetString("brojPobedaOMulti", "oops");
    LoadBoard();
    EXPECT_EQ(d.Label("Ukupno0Broj"), "9");
    ASSERT_TRUE(d.Tap("Stats"));
    EXPECT_TRUE(d.IsShown("Statistika"));
    EXPECT_FALSE(d.IsShown("SvePocetak"));
    // Rows: Easy, Medium, Hard, Expert, totals; columns X, O, draws.
    EXPECT_EQ(d.Label("Stats40"), "9");
    EXPECT_EQ(d.Label("Stats02"), "3");
    EXPECT_EQ(d.Label("Stats21"), "1");
    EXPECT_EQ(d.Label("Stats32"), "5");
    EXPECT_EQ(d.Label("Stats2P0"), "11");
    EXPECT_EQ(d.Label("Stats2P1"), "0");
    EXPECT_EQ(d.Label("DugmeReset1Play"), "Reset 1P");

    ASSERT_TRUE(d.Tap("DugmeReset1Play"));
    EXPECT_EQ(d.Label("Stats40"), "0");
    EXPECT_EQ(d.Label("Stats32"), "0");
    EXPECT_EQ(d.Label("Stats2P0"), "11");
    for (const char* key : kOnePlayerKeys)
        EXPECT_EQ(d.Prefs().GetInt(key), 0) << key;
    EXPECT_EQ(d.Label("Ukupno0Broj"), "9");  // the board picks zeros up on closing
    ASSERT_TRUE(d.Tap("CloseStats"));
    EXPECT_TRUE(d.IsShown("SvePocetak"));
    EXPECT_EQ(d.Label("Ukupno0Broj"), "0");
    // Key 3 held 1 before the reset, so a zero here shows that the manager's own counters follow
    // the store, not just the label.
    EXPECT_EQ(M1().counters[3], 0);

    ASSERT_TRUE(d.Tap(kTwoPlayersName));
    EXPECT_EQ(d.Label("Ukupno0Broj"), "11");
    ASSERT_TRUE(d.Tap("Stats"));
    ASSERT_TRUE(d.Tap("DugmeReset2Play"));
    EXPECT_EQ(d.Label("Stats2P0"), "0");
    // Escape must close the screen just as CloseStats does, including the board's refresh from 11
    // to 0.
    d.PressKey(engine::KeyCode::Escape);
    EXPECT_FALSE(d.IsShown("Statistika"));
    EXPECT_EQ(d.Label("Ukupno0Broj"), "0");
    EXPECT_EQ(d.Prefs().GetInt("brojPobedaXMulti"), 0);
}
