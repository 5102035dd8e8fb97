// The deal rules. Rows of the grid wrap modulo 13 and columns modulo 12; every
// offset is drawn from an inclusive range, in the order listed, because a
// replay depends on the order of the draws.
#include "game/fourplayer/RaceDeal.h"

#include <algorithm>

#include "engine/math/Random.h"
#include "game/shared/PictureGrid.h"

namespace fourplayer {

namespace {

using shared::PictureGrid::kColumns;
using shared::PictureGrid::kRows;

/// Uniform integer from `from` to `to`, both included.
int Between(int from, int to) {
    // The engine's integer range leaves out its upper end, hence the + 1: Between(0, 10) has
    // eleven possible results.
    return engine::Random::Range(from, to + 1);
}

// Wraps a row and column into the grid. The second modulo handles negatives, for which C++ gives a
// negative remainder: row 15 becomes 2 and row -1 becomes 12.
GridCell P(int red, int kolona) {
    return {((red % kRows) + kRows) % kRows, ((kolona % kColumns) + kColumns) % kColumns};
}

}  // namespace

// The tests run from the highest score down, and their order matters: a 9 would also pass the test
// for 7. Scores {7, 2, 0, 0} give 1 and {5, 4, 0, 0} give 2.
int DealLevel(const std::array<int, 4>& points) {
    auto anyone = [&](auto condition) { return std::any_of(points.begin(), points.end(), condition); };
    if (anyone([](int p) { return p >= 9; }))
        return 0;
    if (anyone([](int p) { return p >= 7; }))
        return 1;
    if (std::all_of(points.begin(), points.end(), [](int p) { return p <= 4; }))
        return 3;
    return 2;
}

int ShownCount(int total) {
    if (total <= 2)
        return 8;
    if (total <= 5)
        return 10;
    return kPieceCount;
}

// Call this before each draw. A full pool of 156 serves 117 draws, until 39 numbers are left;
// those are then dropped and all 156 return, so a number cannot repeat before a refill.
void NapuniListu(std::vector<int>& lista) {
    if (static_cast<int>(lista.size()) >= kPoolMinimum)
        return;
    lista.clear();
    for (int n = 0; n < shared::PictureGrid::kCount; ++n)
        lista.push_back(n);
}

std::array<GridCell, kPictureCount> PostaviTeksture3(int slucaj, std::vector<int>& lista) {
    std::array<GridCell, kPictureCount> pictures{};
    // Drawn at every level, though only levels 0 and 1 use it. Moving it into those cases would
    // shift the later draws of a replay.
    int s = Between(0, 10);
    // An empty pool cannot happen after NapuniListu; picture 0 keeps the deal going if it does.
    int n = 0;
    if (!lista.empty()) {
        auto i = static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(lista.size())));
        n = lista[i];
        lista.erase(lista.begin() + static_cast<std::ptrdiff_t>(i));
    }
    // Splits the number into row and column: 30 gives row 2, column 6.
    const int r = n / kColumns, k = n % kColumns;
    switch (slucaj) {
        case 0:
            // Eleven neighbouring columns of one row, wrapped at 12, so no picture repeats. Only
            // the row comes from the drawn number; with s = 5, slot 0 is column 5 and slot 10 is
            // column 15 - 12 = 3.
            for (int m = 0; m < kPictureCount; ++m)
                pictures[m] = P(r, s + m);
            break;
        case 1:
            // The same run of columns in reverse: with s = 5, slot 0 is column 3 and slot 10 is
            // column 5.
            for (int m = 0; m < kPictureCount; ++m)
                pictures[m] = P(r, s + 10 - m);
            break;
        case 2: {
            // The ranges do not overlap and stay below 13 for rows and 12 for columns, so the
            // offsets can never wrap onto each other. Keep the draws as separate declarations:
            // their order is then fixed, which it would not be among function arguments.
            int a = Between(1, 6), b = Between(7, 12);
            int k1 = Between(1, 3), k2 = Between(4, 5), k3 = Between(6, 8), k4 = Between(9, 11);
            int r1 = r + a, r2 = r + b;
            int c1 = k + k1, c2 = k + k2, c3 = k + k3, c4 = k + k4;
            // The target shares its row with four pictures and its column with two; the other four
            // lie in the two further rows.
            pictures = {P(r, c1), P(r, c2), P(r1, k),  P(r2, c1), P(r2, c3), P(r, c3),
                        P(r, c4), P(r2, k), P(r1, c2), P(r1, c4), P(r, k)};
            break;
        }
        default: {
            // Level 3 and any other value land here. Five different rows are used: row r holds
            // three pictures, and each of the other four holds one in column k and one in column
            // cx. Should cx equal k + j1 or k + j2, the cells still differ by row.
            int a1 = Between(1, 3), a2 = Between(4, 6), a3 = Between(7, 9), a4 = Between(10, 12);
            int j1 = Between(1, 5), j2 = Between(6, 11), j = Between(1, 11);
            int r1 = r + a1, r2 = r + a2, r3 = r + a3, r4 = r + a4, cx = k + j;
            pictures = {P(r, k + j1), P(r1, k), P(r2, cx), P(r3, k), P(r4, cx), P(r, k + j2),
                        P(r1, cx),    P(r2, k), P(r3, cx), P(r4, k), P(r, k)};
            break;
        }
    }
    return pictures;
}

// Walks column by column and returns the first clear cell, so the start edge and direction decide
// where pieces gather. A failed scan draws two numbers, a successful one three.
std::optional<Spot> Scan(Variant v, int gore, int dubina, const BoardEdges& board,
                         const std::function<bool(engine::Vector3, float)>& isFree,
                         const std::function<bool(float, float)>& isClosed) {
    int c = engine::Random::Range(0, 100);
    // The first three depths try large radii. After that the range drops, and Left2 has a lower
    // upper limit than the other variants.
    float r = dubina <= 3 ? engine::Random::Range(2.5f, 4.0f)
                          : (v == Variant::Left2 ? engine::Random::Range(1.8f, 2.5f)
                                                 : engine::Random::Range(1.8f, 3.0f));
    const float lowEdge = gore == 1 ? 0.0f : -kHalfHeight;
    const float highEdge = gore == 1 ? kHalfHeight : 0.0f;
    const float stepY = c < 50 ? kRowStep : -kRowStep;
    // y is stepped before each test, so the start edge itself is not tried. In the top half, going
    // up covers 0.635 to 12.7, and going down covers 12.065 to 0.
    const float startY = c < 50 ? lowEdge : highEdge;
    // Twenty steps of a fortieth of the width cover one side. At a width of 14.28 the step is
    // 0.357: Left1 runs from -7.14 to -0.357, Right2 from 7.14 to 0.357, while Left2 and Right1
    // start at the middle and move outward.
    const float stepX = (v == Variant::Left1 || v == Variant::Right1 ? 1.0f : -1.0f) * board.sirina() / 40;
    float x = v == Variant::Left1 ? board.levaTacka() : (v == Variant::Right2 ? board.desnaTacka : 0.0f);
    for (int kolona = 0; kolona < kSteps; ++kolona, x += stepX) {
        // Skipping a column draws no random number, so a replay is the same with or without this
        // test.
        if (isClosed && isClosed(x, r))
            continue;
        float y = startY;
        for (int red = 0; red < kSteps; ++red) {
            y += stepY;
            engine::Vector3 center{x, y, 0};
            if (isFree(center, r))
                return Spot{center, r, engine::Random::Range(0.0f, 359.0f)};
        }
    }
    return std::nullopt;
}

const std::array<PlacementStep, kPieceCount>& PlacementOrder() {
    using V = Variant;
    // Each piece index occurs once, and top and bottom alternate. The two variants of a row belong
    // to the same side, so the toss between A and B changes where a scan starts, never the quarter
    // a piece lands in. Earlier rows find more room, so moving a row changes both the layouts and
    // the draws.
    static const std::array<PlacementStep, kPieceCount> order = {{
        {2, 1, V::Left1, V::Left2, false},     // PraviGorePom
        {0, 0, V::Left2, V::Left1, false},     // PraviDolePom
        {3, 1, V::Right1, V::Right2, true},    // PraviGoreDesnoPom
        {1, 0, V::Right2, V::Right1, false},   // PraviDoleDesnoPom
        {4, 1, V::Left1, V::Left2, false},     // LazniGore 0
        {6, 0, V::Left2, V::Left1, false},     // LazniDole 0
        {5, 1, V::Right1, V::Right2, true},    // LazniGore 1
        {7, 0, V::Right2, V::Right1, false},   // LazniDole 1
        {8, 1, V::Left2, V::Left1, false},     // LazniGore 2
        {9, 0, V::Left1, V::Left2, false},     // LazniDole 2
        {10, 1, V::Right2, V::Right1, true},   // LazniGore 3
        {11, 0, V::Right1, V::Right2, false},  // LazniDole 3
        {12, 1, V::Left1, V::Left2, false},    // LazniGore 4
        {13, 0, V::Right2, V::Right1, false},  // LazniDole 4
    }};
    return order;
}

// The order of the entries is the order in which PustiAnimacije draws the speeds. A range that
// begins at -1 can give a negative speed. The clip names are literals, so the pointers stay valid
// after the vector is gone.
std::vector<PieceAnimation> AnimationPattern(int mod) {
    using engine::WrapMode;
    constexpr const char* r1 = "rotacija";
    constexpr const char* r2 = "rotacija2";
    switch (mod) {
        case 1:
            return {{2, r2, WrapMode::PingPong, -1, 1}, {3, r1, WrapMode::Loop, -1, 1}};
        case 2:
            return {{4, r1, WrapMode::PingPong, -1, 1.4f}, {5, r1, WrapMode::Once, -1, 1.4f}};
        case 3:
            return {{0, r2, WrapMode::PingPong, -1, 1}, {4, r1, WrapMode::Loop, -1, 1}};
        case 4:
            return {{1, r1, WrapMode::PingPong, -1, 1}, {5, r1, WrapMode::Loop, -1, 1}};
        case 5:
            return {{0, r2, WrapMode::PingPong, 1, 1.4f}, {1, r1, WrapMode::Loop, -1, 1}};
        case 6:
            return {{0, r1, WrapMode::PingPong, 1, 1.4f},
                    {4, r1, WrapMode::Loop, -1, 1},
                    {5, r1, WrapMode::Loop, -1, 1}};
        case 7:
            return {{1, r1, WrapMode::PingPong, 1, 1.4f},
                    {4, r1, WrapMode::Once, -1, 1},
                    {5, r1, WrapMode::PingPong, -1, 1}};
        case 8:
            return {{7, r1, WrapMode::PingPong, 1, 1.4f}};
        case 9:
            return {{8, r2, WrapMode::PingPong, 1, 1.4f}};
        case 10:
            return {{9, r1, WrapMode::PingPong, 1, 1.4f}};
        case 11:
            return {{10, r2, WrapMode::PingPong, 1, 1.4f}};
        default:
            return {};
    }
}

}  // namespace fourplayer
