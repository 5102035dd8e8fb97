// The deal rules without a scene: the level from the scores, the count of
// shown pieces, the picture pool, the eleven pictures over thousands of seeded
// deals, and the placement scan's cells, radii and retries.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>

#include "engine/math/Random.h"
#include "game/fourplayer/RaceDeal.h"

using namespace fourplayer;

// Checks the deal functions as plain calls, with no scene loaded. The pool tests thread one list
// through many deals: NapuniListu tops it up, PostaviTeksture3 then takes one number out and
// returns eleven grid cells, so the refill has to come before each draw. The scan tests pass a
// callback that plays the part of the collision test and, by refusing or accepting cells, show the
// order and extent of the search. Draws come from the shared random generator, which each test
// that draws seeds first so that a failure can be repeated.
TEST(RaceDeal, LevelFollowsTheHighestAndTheLowestScores) {
    struct Case {
        std::array<int, 4> points;
        int level;
    };
    const Case cases[] = {
        {{0, 0, 0, 0}, 3}, {{4, 4, 4, 4}, 3}, {{5, 0, 0, 0}, 2}, {{0, 0, 6, 6}, 2},  {{0, 7, 0, 0}, 1},
        {{8, 8, 8, 8}, 1}, {{0, 0, 0, 9}, 0}, {{9, 8, 7, 1}, 0}, {{12, 0, 0, 0}, 0}, {{4, 5, 4, 4}, 2},
    };
    for (const Case& c : cases)
        EXPECT_EQ(DealLevel(c.points), c.level) << c.points[0] << c.points[1] << c.points[2] << c.points[3];
}

TEST(RaceDeal, ShownPiecesFollowTheTotal) {
    // The pairs sit on both sides of each step: a total of 2 still gives 8 pieces and 3 gives 10,
    // while 5 still gives 10 and 6 gives 14. A total of 36 shows that the count does not grow past
    // 14.
    const std::pair<int, int> cases[] = {{0, 8}, {2, 8}, {3, 10}, {5, 10}, {6, 14}, {36, 14}};
    for (auto [total, number] : cases)
        EXPECT_EQ(ShownCount(total), number) << total;
}

TEST(RaceDeal, PoolRefillsOnlyBelowFortyAndInOrder) {
    std::vector<int> lista;
    NapuniListu(lista);
    ASSERT_EQ(lista.size(), 156u);
    for (int n = 0; n < 156; ++n)
        EXPECT_EQ(lista[static_cast<std::size_t>(n)], n);
    // Forty entries are still enough, so the list must come back untouched. The value 7 throughout
    // would reveal any rewriting, which the size alone would not.
    std::vector<int> forty(40, 7);
    NapuniListu(forty);
    EXPECT_EQ(forty, std::vector<int>(40, 7));
    std::vector<int> thirtyNine(39, 7);
    NapuniListu(thirtyNine);
    EXPECT_EQ(thirtyNine.size(), 156u);
}

/// The number a draw took out of the pool.
int Taken(const std::vector<int>& pre, const std::vector<int>& after) {
    // A draw erases one entry and keeps the order of the rest, so the first index where the lists
    // differ is where the number was. With {3, 5, 8} before and {3, 8} after, index 1 differs and
    // 5 is returned.
    for (std::size_t i = 0; i < after.size(); ++i)
        if (pre[i] != after[i])
            return pre[i];
    // No difference over the shorter list means that the last entry was the one removed.
    return pre.back();
}

TEST(RaceDeal, PoolNeverRepeatsANumberWithinOneFilling) {
    engine::Random::InitState(99);
    std::vector<int> lista;
    std::set<int> seen;
    int fillings = 0, dealsPerFilling = 0;
    for (int deal = 0; deal < 3000; ++deal) {
        // This repeats the refill condition of NapuniListu just before calling it, so that the set
        // of seen numbers is emptied exactly when a new filling starts. A filling begins with 156
        // numbers and loses one per deal, so after 117 deals 39 are left and the next call
        // refills. The first filling has no predecessor to check.
        if (lista.size() < 40) {
            if (fillings > 0) {
                EXPECT_EQ(dealsPerFilling, 117) << "one filling serves 117 deals";
            }
            seen.clear();
            dealsPerFilling = 0;
            ++fillings;
        }
        NapuniListu(lista);
        // The copy is taken after the refill, since Taken needs the very list that the draw worked
        // on.
        std::vector<int> pre = lista;
        PostaviTeksture3(deal % 4, lista);
        int n = Taken(pre, lista);
        EXPECT_TRUE(seen.insert(n).second) << "number " << n << " twice at deal " << deal;
        ++dealsPerFilling;
    }
    // 25 full fillings cover 25 * 117 = 2925 deals, and the 26th serves the remaining 75.
    EXPECT_EQ(fillings, 26);
}

TEST(RaceDeal, ElevenDistinctPicturesAtEveryLevel) {
    engine::Random::InitState(7);
    std::vector<int> lista;
    for (int deal = 0; deal < 8000; ++deal) {
        const int level = deal % 4;
        NapuniListu(lista);
        std::vector<int> pre = lista;
        auto pictures = PostaviTeksture3(level, lista);
        // Only one number leaves the pool per deal, although eleven pictures are dealt. The decoys
        // do not use it up.
        ASSERT_EQ(lista.size() + 1, pre.size());
        std::set<std::pair<int, int>> distinct;
        for (const GridCell& p : pictures) {
            ASSERT_GE(p.red, 0);
            ASSERT_LT(p.red, 13);
            ASSERT_GE(p.kolona, 0);
            ASSERT_LT(p.kolona, 12);
            distinct.insert({p.red, p.kolona});
        }
        ASSERT_EQ(distinct.size(), 11u) << "level " << level << " deal " << deal;
        const GridCell meta = pictures[kTargetSlot];
        if (level >= 2) {
            // The drawn number is the target, and it is on slot 10 only.
            int taken = Taken(pre, lista);
            // A number maps to its cell by rows of twelve: 29 is row 2, column 5, and the highest,
            // 155, is row 12, column 11.
            EXPECT_EQ(meta, (GridCell{taken / 12, taken % 12}));
        } else {
            // Eleven distinct pictures in a row of twelve leave out exactly one column.
            for (const GridCell& p : pictures)
                EXPECT_EQ(p.red, meta.red) << "levels 0 and 1 stay in the target's row";
            EXPECT_NE(meta.kolona, level == 0 ? 9 : 11);
        }
    }
}

TEST(RaceDeal, DecoysShareTheTargetsRowOrColumnAsDrawn) {
    // Level 3: two decoys in the target's row, four in its column, four in neither.
    engine::Random::InitState(3);
    std::vector<int> lista;
    for (int deal = 0; deal < 500; ++deal) {
        NapuniListu(lista);
        auto pictures = PostaviTeksture3(3, lista);
        const GridCell meta = pictures[kTargetSlot];
        int red = 0, kolona = 0;
        // The loop stops before slot 10, which holds the target itself and would add one to both
        // counts.
        for (int m = 0; m < 10; ++m) {
            red += pictures[static_cast<std::size_t>(m)].red == meta.red;
            kolona += pictures[static_cast<std::size_t>(m)].kolona == meta.kolona;
        }
        EXPECT_EQ(red, 2);
        EXPECT_EQ(kolona, 4);
    }
}

TEST(RaceDeal, ScanVisitsTheQuarterFromItsEdgesAndGivesUpAfterFourHundredCells) {
    const BoardEdges board{7.0f};
    struct Case {
        Variant v;
        int top;
        float xFrom, xTo;
    };
    // The second value picks the half of the board, 1 for the top and 0 for the bottom. The x
    // range follows from the variant alone.
    const Case cases[] = {{Variant::Left1, 1, -7, 0},
                          {Variant::Left2, 0, -7, 0},
                          {Variant::Right1, 0, 0, 7},
                          {Variant::Right2, 1, 0, 7}};
    engine::Random::InitState(5);
    for (const Case& c : cases) {
        for (int ponovi = 0; ponovi < 20; ++ponovi) {
            int cell = 0;
            float firstX = 0;
            // Refusing each cell forces the scan through its whole search, so the callback sees
            // all the positions it would ever try.
            auto spot = Scan(c.v, c.top, 1, board, [&](engine::Vector3 p, float) {
                if (cell++ == 0)
                    firstX = p.x;
                EXPECT_GE(p.x, c.xFrom - 1e-4f);
                EXPECT_LE(p.x, c.xTo + 1e-4f);
                // Rows run from one step off the starting edge to the far edge of the half.
                EXPECT_GE(p.y, c.top ? -1e-3f : -12.7f - 1e-3f);
                EXPECT_LE(p.y, c.top ? 12.7f + 1e-3f : 1e-3f);
                return false;
            });
            EXPECT_FALSE(spot.has_value());
            EXPECT_EQ(cell, 400);
            // Left1 and Right2 start at the outer edge of the board, while Left2 and Right1 start
            // at the middle line.
            const float expected = c.v == Variant::Left1 ? -7.0f : (c.v == Variant::Right2 ? 7.0f : 0.0f);
            EXPECT_FLOAT_EQ(firstX, expected);
        }
    }
}

TEST(RaceDeal, ScanTakesTheFirstClearCellWithARadiusOfItsAttempt) {
    const BoardEdges board{7.0f};
    engine::Random::InitState(11);
    struct Case {
        Variant v;
        int dubina;
        float rFrom, rTo;
    };
    // The radius range depends on the attempt number: attempts 1 and 3 draw from 2.5 to 4, and
    // from attempt 4 on the range is smaller. Left2 has a tighter upper limit there, 2.5 where
    // Left1 and Right1 have 3.
    const Case cases[] = {{Variant::Left1, 1, 2.5f, 4}, {Variant::Right2, 3, 2.5f, 4},
                          {Variant::Left1, 4, 1.8f, 3}, {Variant::Right1, 8, 1.8f, 3},
                          {Variant::Left2, 3, 2.5f, 4}, {Variant::Left2, 4, 1.8f, 2.5f}};
    for (const Case& c : cases) {
        for (int ponovi = 0; ponovi < 200; ++ponovi) {
            int cell = 0;
            float rInTest = 0;
            auto spot = Scan(c.v, 0, c.dubina, board, [&](engine::Vector3, float r) {
                rInTest = r;
                // A column has 20 rows, 12.7 / 0.635, so two full columns take 40 cells and cell
                // 57 is row 17 of the next.
                return ++cell == 57;  // the 17th row of the third column
            });
            ASSERT_TRUE(spot.has_value());
            // The count staying at 57 shows that the scan stops at the first accepted cell, and
            // the radius returned must be the one the callback was asked about, not a fresh draw.
            EXPECT_EQ(cell, 57);
            EXPECT_EQ(spot->r, rInTest);
            EXPECT_GE(spot->r, c.rFrom);
            EXPECT_LE(spot->r, c.rTo);
            EXPECT_GE(spot->angle, 0);
            EXPECT_LE(spot->angle, 359);
            // A scan may start its rows from either edge. 17 * 0.635 is 10.795, so the distance
            // from the middle is 10.795 or 12.7 - 10.795 = 1.905.
            const float y = std::fabs(spot->position.y);
            // 17 rows from either edge of the bottom half.
            EXPECT_TRUE(std::fabs(y - (12.7f - 17 * 0.635f)) < 1e-3f || std::fabs(y - 17 * 0.635f) < 1e-3f)
                << y;
        }
    }
}
