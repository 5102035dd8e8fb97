// The two-player board in the running scene: the players alternate and the
// loser opens the next game.
#include <stdexcept>

#include "TicTacToeFixture.h"

using namespace tictactoe;
using tictactoe::test::TicTacToeScene;

// Plays one full two-player game by taps, then checks who opens the next and that going back to
// one player brings back its own totals. Either side may open, so the later expectations are
// worked out from Igrac1 as it stood before the first tap.
TEST_F(TicTacToeScene, TwoPlayersAlternateAndTheLoserSideOpensNext) {
    LoadBoard();
    ASSERT_TRUE(d.Tap(kTwoPlayersName));
    EXPECT_TRUE(d.IsShown("GornjiMulti"));
    EXPECT_FALSE(d.IsShown("GornjiSingle"));
    EXPECT_FALSE(d.Find("Manager1")->ActiveSelf());
    Manager2P& m2 = M2();
    int first = m2.Igrac1 ? kMarkX : kMarkO;
    EXPECT_EQ(TextureOf("TurnZnak"), first == kMarkX ? "tictactoe/Tema1/Iks" : "tictactoe/Tema1/Oks");

    ASSERT_TRUE(d.Tap("Polje0"));
    EXPECT_EQ(m2.board.Stanje[0], first);
    EXPECT_EQ(TextureOf("TurnZnak"), first == kMarkX ? "tictactoe/Tema1/Oks" : "tictactoe/Tema1/Iks");
    // The opener holds 0, 1 and 2 and wins row 0; the other side has 3 and 4.
    for (const char* cell : {"Polje3", "Polje1", "Polje4", "Polje2"})
        ASSERT_TRUE(d.Tap(cell));
    const char* key = first == kMarkX ? "brojPobedaXMulti" : "brojPobedaOMulti";
    EXPECT_EQ(d.Prefs().GetInt(key), 1);
    EXPECT_EQ(d.Prefs().GetInt("brojPobedaX"), 0);
    // This outlasts the message, after which the board is empty and Polje4 can be taken again.
    d.Advance(2.1f);
    EXPECT_FALSE(d.IsShown("Poruka"));
    EXPECT_EQ(m2.Igrac1, first != kMarkX);  // the side that lost moves first
    ASSERT_TRUE(d.Tap("Polje4"));
    EXPECT_EQ(m2.board.Stanje[4], first == kMarkX ? kMarkO : kMarkX);

    ASSERT_TRUE(d.Tap(kOnePlayerName));
    EXPECT_TRUE(d.IsShown("GornjiSingle"));
    EXPECT_FALSE(d.Find("Manager2")->ActiveSelf());
    EXPECT_EQ(M1().Tezina, kEasy);
    EXPECT_EQ(d.Label("Ukupno0Broj"), "0");  // one-player totals again
}
