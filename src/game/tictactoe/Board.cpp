/*
 * Picks and places the computer's O on a nine-cell board. BotIgra tries attack, then defence, then
 * from Medium up the centre and from Hard up a corner or edge move, and ends with a random free
 * cell. Each strategy may first give up on a draw from 0 to 99, so lower levels miss chances.
 * Place records the cell that BotIgra returns.
 */
#include "game/tictactoe/Board.h"

namespace tictactoe {
namespace {

// Attack and defence look at rows and columns interleaved, then the diagonals.
constexpr std::array<int, 8> kAttackOrder{0, 3, 1, 4, 2, 5, 6, 7};

// Highest draw (0 to 99) at which a strategy gives up, by difficulty 1 to 4;
// -1 never gives up, -2 marks a strategy the level does not try at all.
constexpr std::array<int, 4> kGiveUpAttack{39, 19, 9, -1};
// The -2 entries block nothing by themselves, as no draw is below 0; the level checks in BotIgra
// keep those strategies out.
constexpr std::array<int, 4> kGiveUpCentre{-2, 29, 9, 9};
constexpr std::array<int, 4> kGivesUpDiagonal{-2, -2, 9, -1};

// Turns a level into a table index and clamps it: 0 or less gives 0, 3 gives 2, 7 gives 3.
int Level(int tezina) {
    return tezina < kEasy ? 0 : (tezina > kExpert ? 3 : tezina - 1);
}

int Draw(const RandomDraw& draw) {
    return draw(0, 100);
}

}  // namespace

int Board::EmptyCount() const {
    int n = 0;
    for (int v : Stanje)
        n += v == kEmpty ? 1 : 0;
    return n;
}

int Board::WinningLine(int who) const {
    for (int i = 0; i < 8; ++i) {
        const auto& l = kLines[i];
        if (Stanje[l[0]] == who && Stanje[l[1]] == who && Stanje[l[2]] == who)
            return i;
    }
    return -1;
}

int Board::BotIgra(int tezina, const RandomDraw& draw) {
    lastMove = -1;
    if (EmptyCount() == 0)
        return -1;
    int level = Level(tezina) + 1;
    if (PlayAttack(level, draw) || PlayDefence(level, draw))
        return lastMove;
    if (level >= kMedium && PlayCenter(level, draw))
        return lastMove;
    if (level >= kHard && PlayDiagonal(level, draw))
        return lastMove;
    PlayRandom(draw);
    return lastMove;
}

int Board::ThreatLine(int side) const {
    for (int i : kAttackOrder) {
        // Own marks add 1 and opposing marks subtract 1, so only two own marks and a free cell
        // make 2; O, O, X gives 1.
        int score = 0;
        for (int cell : kLines[i])
            score += Stanje[cell] == side ? 1 : (Stanje[cell] == kEmpty ? 0 : -1);
        if (score == 2)
            return i;
    }
    return -1;
}

void Board::Place(int cell) {
    Stanje[cell] = kMarkO;
    lastMove = cell;
}

void Board::FillLine(int line) {
    const auto& l = kLines[line];
    if (line >= 6) {
        // A diagonal: the first free of its corner and the centre, else its far corner.
        Place(Stanje[l[0]] == kEmpty ? l[0] : (Stanje[l[1]] == kEmpty ? l[1] : l[2]));
        return;
    }
    for (int cell : l)
        if (Stanje[cell] == kEmpty)
            Place(cell);
}

bool Board::CloseLine(int side, int tezina, const RandomDraw& draw) {
    // The draw comes before the search, so it is used up even when there is no threat; scripted
    // draws must count it. At Easy, 0 to 39 gives up.
    if (Draw(draw) <= kGiveUpAttack[Level(tezina)])
        return false;
    int line = ThreatLine(side);
    if (line < 0)
        return false;
    FillLine(line);
    return true;
}

bool Board::PlayAttack(int tezina, const RandomDraw& draw) {
    return CloseLine(kMarkO, tezina, draw);
}

bool Board::PlayDefence(int tezina, const RandomDraw& draw) {
    return CloseLine(kMarkX, tezina, draw);
}

bool Board::PlayCenter(int tezina, const RandomDraw& draw) {
    if (Draw(draw) <= kGiveUpCentre[Level(tezina)])
        return false;
    if (Stanje[4] != kEmpty)
        return false;
    Place(4);
    return true;
}

bool Board::PlayDiagonal(int tezina, const RandomDraw& draw) {
    // One draw serves both choices: at Hard, 0 to 9 gives up, 10 to 30 goes for a corner even
    // against opposite X corners, and 31 to 99 answers those with an edge.
    int r = Draw(draw);
    if (r <= kGivesUpDiagonal[Level(tezina)])
        return false;
    bool oppositeCorners =
        (Stanje[0] == kMarkX && Stanje[8] == kMarkX) || (Stanje[2] == kMarkX && Stanje[6] == kMarkX);
    if (oppositeCorners && r >= 31)
        return EdgeMove();
    return CornerMove();
}

bool Board::EdgeMove() {
    for (int cell : {1, 3, 5, 7})
        if (Stanje[cell] == kEmpty) {
            Place(cell);
            return true;
        }
    return false;
}

bool Board::CornerMove() {
    // Cell 8 is passed over while X holds cell 5 beside it; the other corners follow in a fixed
    // order.
    if (Stanje[8] == kEmpty && Stanje[5] != kMarkX) {
        Place(8);
        return true;
    }
    for (int cell : {2, 6, 0})
        if (Stanje[cell] == kEmpty) {
            Place(cell);
            return true;
        }
    return false;
}

void Board::PlayRandom(const RandomDraw& draw) {
    std::array<int, 9> empty{};
    int n = 0;
    for (int i = 0; i < 9; ++i)
        if (Stanje[i] == kEmpty)
            empty[n++] = i;
    if (n == 0)
        return;
    int pick = draw(0, n);
    // A draw outside 0 to n - 1 falls back to the first free cell, so the index stays within the
    // filled part.
    Place(empty[pick < 0 || pick >= n ? 0 : pick]);
}

}  // namespace tictactoe
