// The tic-tac-toe board and the computer opponent's strategies, free of any
// scene: nine cells, the eight lines, the win test and the moves the computer
// tries at each difficulty. Every random draw goes through a `RandomDraw`, so the
// opponent can be replayed and tested with scripted draws.
#pragma once

#include <array>
#include <functional>

namespace tictactoe {

constexpr int kEmpty = -1;  // empty cell
constexpr int kMarkX = 0;   // X: the human, or the first player of two
constexpr int kMarkO = 1;   // O: the computer, or the second player

/// Difficulty levels, as `Tezina` holds them.
constexpr int kEasy = 1, kMedium = 2, kHard = 3, kExpert = 4;

/// The eight lines in the order they are tested and numbered.
constexpr std::array<std::array<int, 3>, 8> kLines{{
    {0, 1, 2},
    {3, 4, 5},
    {6, 7, 8},  // rows
    {0, 3, 6},
    {1, 4, 7},
    {2, 5, 8},  // columns
    {0, 4, 8},
    {2, 4, 6},  // diagonals
}};

/// Uniform integer lo <= v < hi.
using RandomDraw = std::function<int(int lo, int hi)>;

class Board {
public:
    Board() { Clear(); }

    std::array<int, 9> Stanje{};

    void Clear() { Stanje.fill(kEmpty); }
    bool IsEmpty(int cell) const { return cell >= 0 && cell < 9 && Stanje[cell] == kEmpty; }
    int EmptyCount() const;
    /// The first line (in line order) whose three cells all hold `who`, or -1.
    int WinningLine(int who) const;

    /// One computer move at `tezina` (1 to 4): the strategies of that level in
    /// order until one places an O. Returns the cell taken, or -1 on a full board.
    int BotIgra(int tezina, const RandomDraw& draw);

    // The single strategies; each returns true when it placed an O.
    bool PlayAttack(int tezina, const RandomDraw& draw);
    bool PlayDefence(int tezina, const RandomDraw& draw);
    bool PlayCenter(int tezina, const RandomDraw& draw);
    bool PlayDiagonal(int tezina, const RandomDraw& draw);
    void PlayRandom(const RandomDraw& draw);

    /// The cell the last strategy filled, or -1.
    int LastMove() const { return lastMove; }

private:
    /// First line, in attack order, with two marks of `side` and one empty cell.
    int ThreatLine(int side) const;
    /// Attack (`side` O) and defence (`side` X): after the skip draw, an O
    /// into the first line where `side` has two marks and one cell is free.
    bool CloseLine(int side, int tezina, const RandomDraw& draw);
    void FillLine(int line);
    void Place(int cell);
    bool EdgeMove();
    bool CornerMove();

    int lastMove = -1;
};

}  // namespace tictactoe
