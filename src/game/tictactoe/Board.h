// The tic-tac-toe board and the computer opponent's strategies, free of any
// scene: nine cells, the eight lines, the win test and the moves the computer
// tries at each difficulty. Every random draw goes through a `Kocka`, so the
// opponent can be replayed and tested with scripted draws.
#pragma once

#include <array>
#include <functional>

namespace tictactoe {

constexpr int kPrazno = -1;  // empty cell
constexpr int kIks = 0;      // X: the human, or the first player of two
constexpr int kOks = 1;      // O: the computer, or the second player

/// Difficulty levels, as `Tezina` holds them.
constexpr int kEasy = 1, kMedium = 2, kHard = 3, kExpert = 4;

/// The eight lines in the order they are tested and numbered.
constexpr std::array<std::array<int, 3>, 8> kLinije{{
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
using Kocka = std::function<int(int lo, int hi)>;

class Tabla {
public:
    Tabla() { Isprazni(); }

    std::array<int, 9> Stanje{};

    void Isprazni() { Stanje.fill(kPrazno); }
    bool Prazno(int cell) const { return cell >= 0 && cell < 9 && Stanje[cell] == kPrazno; }
    int BrojPraznih() const;
    /// The first line (in line order) whose three cells all hold `who`, or -1.
    int DobitnaLinija(int who) const;

    /// One computer move at `tezina` (1 to 4): the strategies of that level in
    /// order until one places an O. Returns the cell taken, or -1 on a full board.
    int BotIgra(int tezina, const Kocka& kocka);

    // The single strategies; each returns true when it placed an O.
    bool PlayAttack(int tezina, const Kocka& kocka);
    bool PlayDefence(int tezina, const Kocka& kocka);
    bool PlayCenter(int tezina, const Kocka& kocka);
    bool PlayDiagonal(int tezina, const Kocka& kocka);
    void PlayRandom(const Kocka& kocka);

    /// The cell the last strategy filled, or -1.
    int PoslednjiPotez() const { return poslednji; }

private:
    /// First line, in attack order, with two marks of `side` and one empty cell.
    int PretiLinija(int side) const;
    /// Attack (`side` O) and defence (`side` X): after the skip draw, an O
    /// into the first line where `side` has two marks and one cell is free.
    bool ZatvoriLiniju(int side, int tezina, const Kocka& kocka);
    void Popuni(int linija);
    void Stavi(int cell);
    bool EdgeMove();
    bool CornerMove();

    int poslednji = -1;
};

}  // namespace tictactoe
