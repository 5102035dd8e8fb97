// The one-player and two-player boards in the running scene: taps on cells,
// results, counters, the level rise with its marker, who opens the next game,
// the interstitial request and the 2-second result message.
#include <limits>
#include <stdexcept>

#include "TicTacToeFixture.h"
#include "localization/TextFixing.h"

using namespace tictactoe;
using tictactoe::test::TicTacToeScene;

// Drives the boards as a player would, by taps and passing time, and reads the outcome from
// labels, textures, stored counters and the manager's fields. A game ends in two stages: counters
// and message change at once, while further taps are refused, and the cleared board follows when
// the message goes. That is why 2.1 seconds pass before another one-player game is played.
// Counters stored by a test must be in place before LoadBoard, which reads them.
TEST_F(TicTacToeScene, HumanWinShowsMessageCountsAndStartsANewGame) {
    LoadBoard();
    HumanWin();
    EXPECT_TRUE(d.IsShown("Poruka"));
    EXPECT_EQ(d.Label("PorukaText"), "          wins!");
    EXPECT_EQ(TextureOf("TeksturaPoruka"), "tictactoe/Tema1/Iks");
    EXPECT_TRUE(d.IsShown("Linija0"));
    EXPECT_EQ(TextureOf("Polje2"), "tictactoe/Tema1/Iks");
    EXPECT_EQ(d.Label("Ukupno0Broj"), "1");
    EXPECT_EQ(d.Prefs().GetInt("brojPobedaX"), 1);
    // A win is stored twice, in the total and under the level in force, which is Easy after
    // loading.
    EXPECT_EQ(d.Prefs().GetInt("brojPobedaXEasy"), 1);
    EXPECT_EQ(d.Prefs().GetInt("brojPobedaXHard"), 0);
    EXPECT_FALSE(M1().mozeDaIgra);

    d.Advance(2.1f);
    EXPECT_FALSE(d.IsShown("Poruka"));
    EXPECT_FALSE(d.IsShown("Linija0"));
    EXPECT_TRUE(M1().mozeDaIgra);
    EXPECT_EQ(MarkCount(M1().board, kMarkX), 0);
    // The computer may open the new game, so one O can already be on the board.
    EXPECT_LE(MarkCount(M1().board, kMarkO), 1);
}

TEST_F(TicTacToeScene, CellTapsDuringTheResultMessagePlaceNothing) {
    LoadBoard();
    HumanWin();
    // The tap itself still lands on the cell and returns true; only the mark is refused.
    ASSERT_TRUE(d.Tap("Polje5"));
    EXPECT_EQ(M1().board.Stanje[5], kEmpty);

    // The mode is changed while the one-player message is still up, and the two-player board must
    // accept moves at once.
    ASSERT_TRUE(d.Tap(kTwoPlayersName));
    Manager2P& m2 = M2();
    // Read before the first tap, because Igrac1 changes with the turns.
    bool xPlays = m2.Igrac1;
    for (const char* cell : {"Polje0", "Polje3", "Polje1", "Polje4", "Polje2"})
        ASSERT_TRUE(d.Tap(cell));
    EXPECT_TRUE(d.IsShown("Poruka"));
    EXPECT_EQ(TextureOf("TeksturaPoruka"), xPlays ? "tictactoe/Tema1/Iks" : "tictactoe/Tema1/Oks");
    ASSERT_TRUE(d.Tap("Polje8"));
    EXPECT_EQ(m2.board.Stanje[8], kEmpty);
}

TEST_F(TicTacToeScene, OccupiedCellsAndReleasesElsewhereAreIgnored) {
    LoadBoard();
    BoardWith({0}, {4});
    ASSERT_TRUE(d.Tap("Polje4"));
    // The count stays at the two marks set up above, so the refused tap did not make the computer
    // answer either.
    EXPECT_EQ(M1().brojPoteza, 2);
    ASSERT_TRUE(d.Press("Polje5"));
    // The step puts press and release into separate frames. Neither the cell pressed nor the cell
    // under the release may get a mark.
    d.Step();
    ASSERT_TRUE(d.Release("Polje6"));
    d.Step();
    EXPECT_EQ(M1().board.Stanje[5], kEmpty);
    EXPECT_EQ(M1().board.Stanje[6], kEmpty);
}

TEST_F(TicTacToeScene, ComputerWinShowsOIconAndTheComputerAlwaysOpensNext) {
    LoadBoard();
    // At Expert the attack goes ahead even on a draw of 0, so the computer's win does not depend
    // on chance.
    ASSERT_TRUE(d.Tap("Expert"));
    for (int round = 0; round < 4; ++round) {
        // X threatens row 2; O completes row 1 first.
        BoardWith({0, 7}, {3, 4});
        ASSERT_TRUE(d.Tap("Polje8"));
        EXPECT_EQ(M1().board.Stanje[5], kMarkO);
        EXPECT_EQ(TextureOf("TeksturaPoruka"), "tictactoe/Tema1/Oks");
        EXPECT_EQ(d.Label("PorukaText"), "          wins!");
        d.Advance(2.1f);
        // One O and no X means the computer has already moved. Over four rounds an opener picked
        // at random would hardly pass.
        EXPECT_EQ(MarkCount(M1().board, kMarkO), 1) << "round " << round;
        EXPECT_EQ(MarkCount(M1().board, kMarkX), 0);
    }
    EXPECT_EQ(d.Prefs().GetInt("brojPobedaOExpert"), 4);
    EXPECT_EQ(d.Prefs().GetInt("brojPobedaO"), 4);
}

TEST_F(TicTacToeScene, DrawIsCentredWithTheEmptyIcon) {
    LoadBoard();
    // X O X / X O O / O X _ : the human fills 8 for a draw.
    BoardWith({0, 2, 3, 7}, {1, 4, 5, 6});
    // This fills the last free cell, so the game ends on the human's move and the computer has
    // nothing to answer.
    ASSERT_TRUE(d.Tap("Polje8"));
    EXPECT_EQ(d.Label("PorukaText"), "Draw");
    EXPECT_EQ(d.Find("PorukaText")->GetComponent<engine::TextLabel>()->align, engine::TextAlign::Center);
    EXPECT_EQ(d.Prefs().GetInt("brojNereseno"), 1);
    EXPECT_EQ(d.Prefs().GetInt("brojNeresenoEasy"), 1);
    EXPECT_EQ(d.Label("Ukupno2Broj"), "1");
}

TEST_F(TicTacToeScene, FiveWinsAtHardRaiseToExpertAndMoveTheMarker) {
    LoadBoard();
    ASSERT_TRUE(d.Tap("Hard"));
    EXPECT_EQ(M1().Tezina, kHard);
    // The marker's position is read again at each call, so the same check works before and after
    // it moves.
    auto markerX = [&] { return d.Find("Obelezi")->GetTransform().Position().x; };
    EXPECT_FLOAT_EQ(markerX(), d.Find("Hard")->GetTransform().Position().x);
    for (int i = 0; i < 5; ++i) {
        HumanWin();
        d.Advance(2.1f);
    }
    EXPECT_EQ(M1().Tezina, kExpert);
    EXPECT_FLOAT_EQ(markerX(), d.Find("Expert")->GetTransform().Position().x);
    EXPECT_FLOAT_EQ(d.Find("Obelezi")->GetTransform().LocalScale().x, 3.1f + 0.6f);
    EXPECT_EQ(d.Prefs().GetInt("brojPobedaXHard"), 5);
    // Expert is the highest level, so five more wins leave it in place while its own counter goes
    // on to 5.
    for (int i = 0; i < 5; ++i) {
        HumanWin();
        d.Advance(2.1f);
    }
    EXPECT_EQ(M1().Tezina, kExpert);
    EXPECT_EQ(d.Prefs().GetInt("brojPobedaXExpert"), 5);
}

TEST_F(TicTacToeScene, ChoosingALevelRestartsItsWinCountButTheSameLevelDoesNothing) {
    LoadBoard();
    // Four wins are one short of the five that raise the level.
    for (int i = 0; i < 4; ++i) {
        HumanWin();
        d.Advance(2.1f);
    }
    BoardWith({0}, {4});
    ASSERT_TRUE(d.Tap("Easy"));  // already in force
    // A tap on the level already in force must neither clear the board nor touch the count of 4.
    EXPECT_EQ(M1().board.Stanje[0], kMarkX);
    EXPECT_EQ(M1().brojPobedaNaTezini, 4);
    ASSERT_TRUE(d.Tap("Medium"));
    // Going to Medium and back counts as choosing Easy anew, so its count restarts from 0.
    ASSERT_TRUE(d.Tap("Easy"));
    EXPECT_EQ(M1().brojPobedaNaTezini, 0);
    HumanWin();
    d.Advance(2.1f);
    // Had the four earlier wins been kept, this one would be the fifth and would raise the level.
    EXPECT_EQ(M1().Tezina, kEasy);
}

TEST_F(TicTacToeScene, EveryThirdGameAsksForAnInterstitialAndAFailureIsSwallowed) {
    LoadBoard();
    int games = 0;
    std::vector<int> asked;
    for (int i = 0; i < 7; ++i) {
        // Any growth past this size means that the game just played made the request.
        std::size_t before = hostCalls.size();
        HumanWin();
        d.Advance(2.1f);
        ++games;
        if (hostCalls.size() > before)
            asked.push_back(games);
        if (i == 1) {
            // The change comes after the second game. If it restarted the count, the first request
            // would come at game 5 and not at game 3.
            ASSERT_TRUE(d.Tap("Medium"));  // counted over all levels
        }
    }
    EXPECT_EQ(asked, (std::vector<int>{3, 6}));
    for (const auto& c : hostCalls)
        EXPECT_EQ(c, kAdsMethod);

    engine::HostActivity::SetHandler([](const std::string&, const std::vector<std::string>&) -> std::string {
        throw std::runtime_error("no activity");
    });
    // Seven games are done, so the second of these is the ninth, and its request meets the
    // throwing handler. Play must go on, with the exception's text in the log.
    for (int i = 0; i < 2; ++i) {
        HumanWin();
        d.Advance(2.1f);
    }
    EXPECT_TRUE(M1().mozeDaIgra);
    EXPECT_TRUE(d.Logs().Contains("no activity"));
}

TEST_F(TicTacToeScene, BadStatisticsValuesAreLoggedAndReadAsZero) {
    d.Prefs().SetInt("brojPobedaX", 4);
    // Three values are bad in different ways: text, a negative number and a fraction. The good 4
    // beside them must still come through.
    d.Prefs().SetString("brojPobedaO", "many");
    d.Prefs().SetInt("brojNereseno", -3);
    d.Prefs().SetFloat("brojPobedaXEasy", 2.5f);
    LoadBoard();
    EXPECT_EQ(d.Label("Ukupno0Broj"), "4");
    EXPECT_EQ(d.Label("Ukupno1Broj"), "0");
    EXPECT_EQ(d.Label("Ukupno2Broj"), "0");
    EXPECT_TRUE(d.Logs().Contains("brojPobedaO"));
    EXPECT_TRUE(d.Logs().Contains("brojNereseno"));
    EXPECT_TRUE(d.Logs().Contains("brojPobedaXEasy"));
    HumanWin();
    // The refused 2.5 counts as 0, so one win stores 1 in its place.
    EXPECT_EQ(d.Prefs().GetInt("brojPobedaXEasy"), 1);
    EXPECT_EQ(d.Prefs().GetInt("brojPobedaO"), 0);
}

TEST_F(TicTacToeScene, CountersAtTheLargestIntStayThere) {
    constexpr int kMax = std::numeric_limits<int>::max();
    d.Prefs().SetInt("brojPobedaX", kMax);
    d.Prefs().SetInt("brojPobedaXEasy", kMax);
    LoadBoard();
    HumanWin();
    // One more win would overflow the int, so both the total and the level's counter stay at the
    // maximum and the label shows the same number.
    EXPECT_EQ(d.Prefs().GetInt("brojPobedaX"), kMax);
    EXPECT_EQ(d.Prefs().GetInt("brojPobedaXEasy"), kMax);
    EXPECT_EQ(d.Label("Ukupno0Broj"), std::to_string(kMax));
}

TEST_F(TicTacToeScene, ResultMessagesFollowTheStoredLanguageAndFallBackWhenOutOfRange) {
    struct Case {
        int language;
        std::string win;
    };
    LoadBoard();
    // Indexes 30 and -1 lie outside the table on either side and give the English text. The Arabic
    // label holds shaped letters, so its expected text goes through the same shaping.
    for (const Case& c : {Case{3, "          Gewinnt!"}, Case{21, "          の勝ち！"},
                          Case{27, "          " + localization::ShapeArabic("فاز!")},
                          Case{30, "          wins!"}, Case{-1, "          wins!"}}) {
        // The language is changed with the board already loaded, so it has to be read when the
        // message is made and not once at the start.
        d.Prefs().SetInt(kLanguageIndexKey, c.language);
        HumanWin();
        EXPECT_EQ(d.Label("PorukaText"), c.win) << c.language;
        d.Advance(2.1f);
    }
    EXPECT_TRUE(d.Logs().Contains("lokalizacija"));
}

// The menu's reset entry point: every stored counter goes to 0 and the totals
// on the board keep what the counters in memory hold.
TEST_F(TicTacToeScene, ResettingTheStatisticsStoresZerosAndKeepsTheCountersShown) {
    LoadBoard();
    HumanWin();
    ASSERT_EQ(d.Prefs().GetInt("brojPobedaX"), 1);
    M1().ResetujStatistiku();
    // The default of -1 tells a stored 0 from a key that was merely deleted, which would read as
    // -1.
    EXPECT_EQ(d.Prefs().GetInt("brojPobedaX", -1), 0);
    EXPECT_EQ(d.Prefs().GetInt("brojPobedaXEasy", -1), 0);
    EXPECT_EQ(d.Label("Ukupno0Broj"), "1");
}
