#include "game/tictactoe/Board.h"

namespace tictactoe {
namespace {

// Attack and defence look at rows and columns interleaved, then the diagonals.
constexpr std::array<int, 8> kRedNapada{0, 3, 1, 4, 2, 5, 6, 7};

// Highest draw (0 to 99) at which a strategy gives up, by difficulty 1 to 4;
// -1 never gives up, -2 marks a strategy the level does not try at all.
constexpr std::array<int, 4> kOdustajeNapad{39, 19, 9, -1};
constexpr std::array<int, 4> kOdustajeCentar{-2, 29, 9, 9};
constexpr std::array<int, 4> kOdustajeDijagonala{-2, -2, 9, -1};

int Level(int tezina) {
    return tezina < kEasy ? 0 : (tezina > kExpert ? 3 : tezina - 1);
}

int Draw(const Kocka& kocka) {
    return kocka(0, 100);
}

}  // namespace

int Tabla::BrojPraznih() const {
    int n = 0;
    for (int v : Stanje)
        n += v == kPrazno ? 1 : 0;
    return n;
}

int Tabla::DobitnaLinija(int who) const {
    for (int i = 0; i < 8; ++i) {
        const auto& l = kLinije[i];
        if (Stanje[l[0]] == who && Stanje[l[1]] == who && Stanje[l[2]] == who)
            return i;
    }
    return -1;
}

int Tabla::BotIgra(int tezina, const Kocka& kocka) {
    poslednji = -1;
    if (BrojPraznih() == 0)
        return -1;
    int level = Level(tezina) + 1;
    if (PlayAttack(level, kocka) || PlayDefence(level, kocka))
        return poslednji;
    if (level >= kMedium && PlayCenter(level, kocka))
        return poslednji;
    if (level >= kHard && PlayDiagonal(level, kocka))
        return poslednji;
    PlayRandom(kocka);
    return poslednji;
}

int Tabla::PretiLinija(int side) const {
    for (int i : kRedNapada) {
        int score = 0;
        for (int cell : kLinije[i])
            score += Stanje[cell] == side ? 1 : (Stanje[cell] == kPrazno ? 0 : -1);
        if (score == 2)
            return i;
    }
    return -1;
}

void Tabla::Stavi(int cell) {
    Stanje[cell] = kOks;
    poslednji = cell;
}

void Tabla::Popuni(int linija) {
    const auto& l = kLinije[linija];
    if (linija >= 6) {
        // A diagonal: the first free of its corner and the centre, else its far corner.
        Stavi(Stanje[l[0]] == kPrazno ? l[0] : (Stanje[l[1]] == kPrazno ? l[1] : l[2]));
        return;
    }
    for (int cell : l)
        if (Stanje[cell] == kPrazno)
            Stavi(cell);
}

bool Tabla::ZatvoriLiniju(int side, int tezina, const Kocka& kocka) {
    if (Draw(kocka) <= kOdustajeNapad[Level(tezina)])
        return false;
    int linija = PretiLinija(side);
    if (linija < 0)
        return false;
    Popuni(linija);
    return true;
}

bool Tabla::PlayAttack(int tezina, const Kocka& kocka) {
    return ZatvoriLiniju(kOks, tezina, kocka);
}

bool Tabla::PlayDefence(int tezina, const Kocka& kocka) {
    return ZatvoriLiniju(kIks, tezina, kocka);
}

bool Tabla::PlayCenter(int tezina, const Kocka& kocka) {
    if (Draw(kocka) <= kOdustajeCentar[Level(tezina)])
        return false;
    if (Stanje[4] != kPrazno)
        return false;
    Stavi(4);
    return true;
}

bool Tabla::PlayDiagonal(int tezina, const Kocka& kocka) {
    int r = Draw(kocka);
    if (r <= kOdustajeDijagonala[Level(tezina)])
        return false;
    bool naspramniUglovi =
        (Stanje[0] == kIks && Stanje[8] == kIks) || (Stanje[2] == kIks && Stanje[6] == kIks);
    if (naspramniUglovi && r >= 31)
        return EdgeMove();
    return CornerMove();
}

bool Tabla::EdgeMove() {
    for (int cell : {1, 3, 5, 7})
        if (Stanje[cell] == kPrazno) {
            Stavi(cell);
            return true;
        }
    return false;
}

bool Tabla::CornerMove() {
    if (Stanje[8] == kPrazno && Stanje[5] != kIks) {
        Stavi(8);
        return true;
    }
    for (int cell : {2, 6, 0})
        if (Stanje[cell] == kPrazno) {
            Stavi(cell);
            return true;
        }
    return false;
}

void Tabla::PlayRandom(const Kocka& kocka) {
    std::array<int, 9> prazna{};
    int n = 0;
    for (int i = 0; i < 9; ++i)
        if (Stanje[i] == kPrazno)
            prazna[n++] = i;
    if (n == 0)
        return;
    int pick = kocka(0, n);
    Stavi(prazna[pick < 0 || pick >= n ? 0 : pick]);
}

}  // namespace tictactoe
