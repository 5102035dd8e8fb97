// The computer opponent's rules on a bare board: which strategy a level tries,
// when each one gives up by its own draw, the order lines are looked at, and
// how diagonals, corners and edges are filled.
#include <gtest/gtest.h>

#include <deque>
#include <initializer_list>

#include "game/tictactoe/Board.h"

using namespace tictactoe;

namespace {

/// Hands out scripted draws in order; runs dry loudly.
struct ScriptedDraws {
    std::deque<int> values;
    int taken = 0;
    RandomDraw Draws() {
        return [this](int lo, int hi) {
            EXPECT_FALSE(values.empty()) << "the opponent drew more often than scripted";
            if (values.empty())
                return lo;
            int v = values.front();
            values.pop_front();
            ++taken;
            EXPECT_GE(v, lo);
            EXPECT_LT(v, hi);
            return v;
        };
    }
};

Board BoardWith(std::initializer_list<int> xCells, std::initializer_list<int> oCells) {
    Board t;
    for (int c : xCells)
        t.Stanje[c] = kMarkX;
    for (int c : oCells)
        t.Stanje[c] = kMarkO;
    return t;
}

int PlayOnce(Board& t, int tezina, std::initializer_list<int> draws) {
    ScriptedDraws s{draws};
    int cell = t.BotIgra(tezina, s.Draws());
    EXPECT_TRUE(s.values.empty()) << "scripted draws left over";
    return cell;
}

}  // namespace

TEST(Board, WinLinesAreFoundInLineOrderForTheSideAsked) {
    Board t = BoardWith({0, 1, 2, 3, 6}, {4, 5, 7, 8});
    EXPECT_EQ(t.WinningLine(kMarkX), 0);  // row 0 before column 0
    EXPECT_EQ(t.WinningLine(kMarkO), -1);
    t = BoardWith({}, {2, 4, 6});
    EXPECT_EQ(t.WinningLine(kMarkO), 7);
    EXPECT_EQ(t.WinningLine(kMarkX), -1);
}

TEST(Board, ExpertBlocksRowZeroBeforeColumnZero) {
    Board t = BoardWith({0, 1, 3}, {4, 8});
    EXPECT_EQ(PlayOnce(t, kExpert, {0, 0}), 2);
    EXPECT_EQ(t.Stanje[6], kEmpty);
}

TEST(Board, AttackComesBeforeDefence) {
    // O can finish row 1 at 5; X threatens row 0 at 2.
    Board t = BoardWith({0, 1, 8}, {3, 4});
    EXPECT_EQ(PlayOnce(t, kExpert, {0}), 5);
    EXPECT_EQ(t.WinningLine(kMarkO), 1);
}

TEST(Board, DiagonalsFillTheirFirstFreeCornerOrCentre) {
    struct Case {
        std::initializer_list<int> xCells, oCells;
        int expected;
    };
    for (const Case& c : {
             Case{{1, 3}, {4, 8}, 0},  // (0,4,8) open at 0
             Case{{1, 3}, {0, 8}, 4},  // open at the centre
             Case{{0, 7}, {2, 4}, 6},  // (2,4,6) open at its far corner
         }) {
        Board t = BoardWith(c.xCells, c.oCells);
        EXPECT_EQ(PlayOnce(t, kExpert, {0}), c.expected);
    }
}

TEST(Board, AttackAndDefenceGiveUpOnTheirOwnDraw) {
    // O can finish row 0 at 2. When attack gives up, the level's later
    // strategies play elsewhere: random (index 1 is cell 3) or corner 8.
    struct Case {
        int tezina;
        std::initializer_list<int> draws;
        int expected;
    };
    for (const Case& c : {
             Case{kEasy, {39, 99, 1}, 3},
             Case{kEasy, {40}, 2},
             Case{kMedium, {19, 99, 99, 1}, 3},
             Case{kMedium, {20}, 2},
             Case{kHard, {9, 99, 99, 99}, 8},
             Case{kHard, {10}, 2},
             Case{kExpert, {0}, 2},
         }) {
        Board t = BoardWith({4}, {0, 1});
        EXPECT_EQ(PlayOnce(t, c.tezina, c.draws), c.expected) << "level " << c.tezina;
    }
    // Defence gives up the same way: X threatens row 2 at 8.
    Board t = BoardWith({6, 7}, {4});
    EXPECT_EQ(PlayOnce(t, kEasy, {99, 39, 0}), 0);
    t = BoardWith({6, 7}, {4});
    EXPECT_EQ(PlayOnce(t, kEasy, {99, 40}), 8);
}

TEST(Board, CentreIsTriedFromMediumAndSkipsByLevel) {
    struct Case {
        int tezina;
        std::initializer_list<int> draws;  // attack, defence, centre, ...
        int expected;
    };
    for (const Case& c : {
             Case{kEasy, {99, 99, 0}, 0},        // no centre at Easy: random picks the first free cell
             Case{kMedium, {99, 99, 29, 0}, 0},  // gives up at 29
             Case{kMedium, {99, 99, 30}, 4},     // takes it at 30
             Case{kHard, {99, 99, 9, 50}, 8},    // gives up; the diagonal takes corner 8
             Case{kExpert, {99, 99, 10}, 4},     //
             Case{kHard, {99, 99, 9, 9, 3}, 3},  // centre and diagonal both give up: random
         }) {
        Board t;
        EXPECT_EQ(PlayOnce(t, c.tezina, c.draws), c.expected) << "level " << c.tezina;
    }
}

TEST(Board, DiagonalAgainstOppositeCornersPlaysEdgeOrCornerByItsDraw) {
    // X on 0 and 8, the centre taken: the diagonal's own draw decides.
    Board t = BoardWith({0, 8}, {4});
    EXPECT_EQ(PlayOnce(t, kExpert, {0, 0, 0, 31}), 1);
    t = BoardWith({0, 8}, {4});
    EXPECT_EQ(PlayOnce(t, kExpert, {0, 0, 0, 30}), 2);
    t = BoardWith({0, 8, 1}, {4, 2});  // 2 taken: the corner move goes on to 6
    EXPECT_EQ(PlayOnce(t, kHard, {0, 99, 99, 30}), 6);
    t = BoardWith({2, 6}, {4});
    EXPECT_EQ(PlayOnce(t, kHard, {99, 99, 99, 99}), 1);
}

TEST(Board, CornerMoveAvoidsEightWhenFiveHoldsX) {
    Board t = BoardWith({5}, {});
    EXPECT_EQ(PlayOnce(t, kHard, {99, 99, 99}), 4);  // the centre first
    t = BoardWith({5}, {4});
    // No threats: the diagonal's corner move skips 8 because of X on 5.
    EXPECT_EQ(PlayOnce(t, kHard, {99, 99, 99, 99}), 2);
}

TEST(Board, EdgeMoveWithNoFreeEdgeFailsWithoutTryingACorner) {
    Board t = BoardWith({0, 8}, {1, 3, 4, 5, 7});
    ScriptedDraws s{{31}};
    EXPECT_FALSE(t.PlayDiagonal(kExpert, s.Draws()));
    EXPECT_EQ(t.Stanje[2], kEmpty);
    EXPECT_EQ(t.Stanje[6], kEmpty);
    s.values = {30};
    EXPECT_TRUE(t.PlayDiagonal(kExpert, s.Draws()));
    EXPECT_EQ(t.LastMove(), 2);
}

TEST(Board, FullBoardPlacesNothing) {
    Board t = BoardWith({0, 2, 3, 7, 8}, {1, 4, 5, 6});
    ScriptedDraws s;
    EXPECT_EQ(t.BotIgra(kExpert, s.Draws()), -1);
    EXPECT_EQ(s.taken, 0);
}
