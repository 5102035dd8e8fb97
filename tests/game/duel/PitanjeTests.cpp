// The question generator over many seeded draws: operand ranges per level and
// operation, the wrong-answer offsets, slot placement, the equation text and
// the diagnostic log lines.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <utility>

#include "engine/math/Random.h"
#include "engine/platform/Log.h"
#include "game/duel/Pitanje.h"

using duel::MakeQuestion;
using duel::Pitanje;

namespace {

// The exact-set checks below need rare values to turn up at least once, and the share checks scale
// their tolerance by this count, so lowering it can make sound tests fail.
constexpr int kDraws = 20000;
const char kDivisionSign[] = ":";

// WrongAnswersComeFromTheirOffsetRanges picks its row with kLevels[tezina - 1], so the rows must
// stay in level order, starting at 1.
struct Bounds {
    int tezina, L, U;
};
// The bounds each level hands to the generator for addition and subtraction.
constexpr Bounds kLevels[] = {{1, 0, 10}, {2, 10, 50}, {3, 10, 100}, {4, 10, 1000}};

class PitanjeTest : public ::testing::Test {
protected:
    // A question logs its operands, so 20,000 draws with echo on would flood the console. Seeding
    // here makes a test's draws independent of which tests ran before it.
    void SetUp() override {
        engine::Log::SetEcho(false);
        engine::Random::InitState(20240601);
    }
    // Echo is a global switch, so it has to go back on for tests outside this fixture.
    void TearDown() override { engine::Log::SetEcho(true); }

    // A fatal ASSERT inside check returns from that one call, and the loop carries on with the
    // next draw. The ASSERT on p ends this helper but not the calling test.
    template <class F>
    void ForEachDraw(int tezina, std::vector<int> lista, int L, int U, F&& check) {
        for (int i = 0; i < kDraws; ++i) {
            auto p = MakeQuestion(tezina, lista, L, U, kDivisionSign);
            ASSERT_TRUE(p.has_value());
            check(*p);
        }
    }
};

// Keys are created by ++ in the callback, so a key's presence means the offset occurred at least
// once. The counts themselves are dropped.
std::set<int> OffsetsSeen(const std::map<int, int>& counts) {
    std::set<int> s;
    for (auto& [k, v] : counts)
        s.insert(k);
    return s;
}

}  // namespace

TEST(Draw, BoundsAndBoundsThatCross) {
    engine::Random::InitState(7);
    // With nothing between the bounds the first one comes back, even when it is the larger: {10,
    // 3} gives 10 and {0, -4} gives 0.
    const std::pair<int, int> equalOrCrossed[] = {{5, 5}, {10, 3}, {0, -4}, {41, 41}};
    for (auto [lo, hi] : equalOrCrossed)
        EXPECT_EQ(duel::Draw(lo, hi), lo) << lo << "," << hi;
    std::set<int> seen;
    // The upper bound is exclusive: Draw(3, 7) yields 3 to 6. The set comparison after the loop
    // also proves that none of the four is left out.
    for (int i = 0; i < 2000; ++i) {
        int v = duel::Draw(3, 7);
        ASSERT_GE(v, 3);
        ASSERT_LT(v, 7);
        seen.insert(v);
    }
    EXPECT_EQ(seen, (std::set<int>{3, 4, 5, 6}));
}

TEST_F(PitanjeTest, AdditionStaysInRangeAndPastTheRangeTakesTheLowerBound) {
    for (const Bounds& g : kLevels) {
        SCOPED_TRACE(g.tezina);
        int passed = 0;
        ForEachDraw(g.tezina, {1}, g.L, g.U, [&](const Pitanje& p) {
            ASSERT_EQ(p.operation, duel::kAddition);
            EXPECT_EQ(p.equation, std::to_string(p.op1) + " + " + std::to_string(p.op2));
            EXPECT_EQ(p.answer, p.op1 + p.op2);
            ASSERT_GE(p.op1, g.L);
            ASSERT_LE(p.op1, g.U);
            // At level 2 (10 to 50) a first operand of 40 still leaves room for 10, giving exactly
            // 50. A first operand of 45 does not: the second becomes 10 and the sum is 55, past U.
            if (p.op1 <= g.U - g.L) {
                ASSERT_GE(p.op2, g.L);
                ASSERT_LE(p.answer, g.U);
            } else {
                // The second draw's bounds meet or cross: it gives the lower bound.
                ASSERT_EQ(p.op2, g.L);
                ++passed;
            }
        });
        // With L = 0 the limit U - L is 10, the largest first operand, so the branch for crossed
        // bounds cannot be reached. At the other levels it must be, or the check in it would prove
        // nothing.
        if (g.tezina == 1) {
            EXPECT_EQ(passed, 0) << "level 1 sums never pass 10";
        } else {
            EXPECT_GT(passed, 0);
        }
    }
}

TEST_F(PitanjeTest, SubtractionShowsTheLargerNumberFirst) {
    for (const Bounds& g : kLevels) {
        SCOPED_TRACE(g.tezina);
        std::set<std::pair<int, int>> ends;
        ForEachDraw(g.tezina, {2}, g.L, g.U, [&](const Pitanje& p) {
            EXPECT_EQ(p.equation, std::to_string(p.op1) + " - " + std::to_string(p.op2));
            ASSERT_GE(p.op2, g.L);
            ASSERT_LE(p.op2, p.op1);
            ASSERT_LE(p.op1, g.U);
            EXPECT_EQ(p.answer, p.op1 - p.op2);
            if (p.op1 == p.op2 && (p.op1 == g.L || p.op1 == g.U))
                ends.insert({p.op1, p.op2});
        });
        // Seeing both 0 - 0 and 10 - 10 shows that both operands can reach either end of the
        // range, so the bounds are inclusive here.
        if (g.tezina == 1) {
            EXPECT_EQ(ends, (std::set<std::pair<int, int>>{{0, 0}, {10, 10}}));
        }
    }
}

TEST_F(PitanjeTest, MultiplicationFactorsPerLevel) {
    struct Case {
        int tezina, aFrom, aTo, bFrom, bTo;
    };
    const Case cases[] = {{1, 0, 9, 0, 9}, {2, 0, 7, 0, 7}, {3, 3, 9, 3, 9}, {4, 3, 19, 3, 19}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tezina);
        std::set<int> firsts, seconds;
        // Level 1 keeps products to 10 at most, so a first factor of 2 or more limits the second
        // to 5, as in 2 x 5. A second factor of 9 needs a first factor of 0 or 1.
        int largestSecondForLarge = 0;
        // The bounds are passed as 0, 0 and the factors still reach 19, so they come from the
        // level and not from L and U.
        ForEachDraw(c.tezina, {3}, 0, 0, [&](const Pitanje& p) {
            EXPECT_EQ(p.equation, std::to_string(p.op1) + " x " + std::to_string(p.op2));
            EXPECT_EQ(p.answer, p.op1 * p.op2);
            firsts.insert(p.op1);
            seconds.insert(p.op2);
            if (c.tezina == 1) {
                ASSERT_LE(p.answer, 10) << p.equation;
                if (p.op1 >= 2)
                    largestSecondForLarge = std::max(largestSecondForLarge, p.op2);
            }
        });
        EXPECT_EQ(*firsts.begin(), c.aFrom);
        EXPECT_EQ(*firsts.rbegin(), c.aTo);
        EXPECT_EQ(*seconds.begin(), c.bFrom);
        EXPECT_EQ(*seconds.rbegin(), c.bTo) << "level 1 reaches 9 only through a first factor of 0 or 1";
        if (c.tezina == 1) {
            EXPECT_EQ(largestSecondForLarge, 5);
        }
    }
}

TEST_F(PitanjeTest, DivisionIsAlwaysExact) {
    struct Case {
        int tezina, from, to;
    };
    const Case cases[] = {{1, 1, 3}, {2, 1, 5}, {3, 3, 9}, {4, 10, 29}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tezina);
        std::set<int> divisors, dividends;
        ForEachDraw(c.tezina, {4}, 0, 0, [&](const Pitanje& p) {
            EXPECT_EQ(p.equation, std::to_string(p.op1) + " : " + std::to_string(p.op2));
            ASSERT_GE(p.op2, c.from);
            ASSERT_LE(p.op2, c.to);
            ASSERT_GE(p.answer, c.from);
            ASSERT_LE(p.answer, c.to);
            // The dividend is the product of divisor and answer, which rules out a remainder: an
            // answer of 4 and a divisor of 3 show 12 : 3.
            EXPECT_EQ(p.op1, p.answer * p.op2);
            divisors.insert(p.op2);
            dividends.insert(p.op1);
        });
        // Together with the range asserts, the count proves that no divisor is skipped: level 4
        // must show 29 - 10 + 1 = 20 different ones.
        EXPECT_EQ(static_cast<int>(divisors.size()), c.to - c.from + 1);
        EXPECT_EQ(*dividends.begin(), c.from * c.from);
        EXPECT_EQ(*dividends.rbegin(), c.to * c.to) << "level 4 shows dividends 100 to 841";
    }
}

TEST_F(PitanjeTest, WrongAnswersComeFromTheirOffsetRanges) {
    struct Case {
        int operation, tezina;
        std::set<int> firsts, seconds;
    };
    const std::set<int> small1{-1, 1}, small2{-2, 2};
    // Within a row the two sets share no offset and neither holds 0, which keeps the three choices
    // distinct. At level 4 that is why -20 belongs to the first and 20 to the second. Addition and
    // subtraction widen with the level, while division keeps the small offsets even at level 4.
    const Case cases[] = {
        {1, 1, small1, small2},
        {2, 1, small1, small2},
        {3, 2, small1, small2},
        {4, 4, small1, small2},
        {1, 2, {-1, 1, -2, 2}, {-10, 10, -20, 20}},
        {2, 3, {-1, 1, -2, 2}, {-10, 10, -20, 20}},
        {1, 4, {-1, 1, -2, 2, -10, 10, -20}, {20, -100, 100, -110, 110, -120, 120}},
        {2, 4, {-1, 1, -2, 2, -10, 10, -20}, {20, -100, 100, -110, 110, -120, 120}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "operation " << c.operation << " level " << c.tezina);
        const Bounds& g = kLevels[c.tezina - 1];
        std::map<int, int> firsts, seconds;
        bool negative = false;
        ForEachDraw(c.tezina, {c.operation}, g.L, g.U, [&](const Pitanje& p) {
            ++firsts[p.wrong1 - p.answer];
            ++seconds[p.wrong2 - p.answer];
            EXPECT_NE(p.wrong1, p.answer);
            EXPECT_NE(p.wrong2, p.answer);
            EXPECT_NE(p.wrong1, p.wrong2);
            negative |= p.wrong1 < 0 || p.wrong2 < 0;
        });
        EXPECT_EQ(OffsetsSeen(firsts), c.firsts);
        EXPECT_EQ(OffsetsSeen(seconds), c.seconds);
        // Choices are not clamped at zero: an answer of 0 with offset -1, or 1 with offset -2,
        // both show -1.
        if (c.tezina == 1 && c.operation <= 2) {
            EXPECT_TRUE(negative) << "a correct 0 or 1 gives a negative choice";
        }
    }
}

TEST_F(PitanjeTest, SlotsAreIndependentAndKeepTheWrongAnswersInOrder) {
    std::map<std::pair<int, int>, int> pairs;
    ForEachDraw(2, {1, 2, 3, 4}, 10, 50, [&](const Pitanje& p) {
        ++pairs[{p.bottomSlot, p.topSlot}];
        for (int side = 0; side < 2; ++side) {
            // bottomSlot counts from 1 to 3 and topSlot from 4 to 6. A topSlot of 5 gives 5 - 1 -
            // 3 = 1, which is slots[4].
            int correct = (side == 0 ? p.bottomSlot : p.topSlot) - 1 - 3 * side;
            std::vector<int> others;
            for (int i = 0; i < 3; ++i) {
                int v = p.slots[static_cast<std::size_t>(3 * side + i)];
                if (i == correct) {
                    EXPECT_EQ(v, p.answer);
                } else {
                    others.push_back(v);
                }
            }
            // This also guards the slot numbers: one outside its own side would match no i,
            // leaving three values here instead of two.
            EXPECT_EQ(others, (std::vector<int>{p.wrong1, p.wrong2}));
        }
    });
    // Three places on each side give nine pairs if the sides are drawn independently. Each pair
    // should come up about 2,222 times, give or take 400.
    ASSERT_EQ(pairs.size(), 9u);
    for (auto& [couple, counts] : pairs)
        EXPECT_NEAR(counts, kDraws / 9.0, kDraws * 0.02) << couple.first;
}

TEST_F(PitanjeTest, EnabledOperationsAreEquallyLikely) {
    std::map<int, int> counts;
    ForEachDraw(3, {1, 2, 3, 4}, 10, 100, [&](const Pitanje& p) { ++counts[p.operation]; });
    ASSERT_EQ(counts.size(), 4u);
    for (auto& [op, n] : counts)
        EXPECT_NEAR(n, kDraws / 4.0, kDraws * 0.025) << op;

    // The callbacks add to the same map, so the counts of the mixed run must go before the
    // single-operation run.
    counts.clear();
    ForEachDraw(3, {3}, 10, 100, [&](const Pitanje& p) { ++counts[p.operation]; });
    EXPECT_EQ(counts, (std::map<int, int>{{3, kDraws}}));
}

TEST_F(PitanjeTest, LogLinesFollowTheDraws) {
    struct Case {
        int operation;
        std::vector<std::string> start;  // fragments expected in this order before "Op1 "
    };
    const Case cases[] = {{1, {}}, {2, {}}, {3, {"mnozenje"}}, {4, {"deljenje", "deljenje2", "j1 ", "j2 "}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.operation);
        // A new capture for each case, opened before the question is made, keeps the lines of
        // earlier cases out of the exact comparison below.
        engine::LogCapture log;
        auto p = MakeQuestion(2, {c.operation}, 10, 50, "/");
        ASSERT_TRUE(p);
        std::vector<std::string> expected;
        // The two "j" fragments are followed by the equation text, so a division might log "j1 12
        // / 3". The other fragments are whole lines.
        for (const auto& s : c.start)
            expected.push_back(s == "j1 " || s == "j2 " ? s + p->equation : s);
        expected.push_back("Op1 " + std::to_string(p->op1));
        expected.push_back("Op2 " + std::to_string(p->op2));
        std::vector<std::string> lines;
        for (const auto& l : log.Lines())
            lines.push_back(l.text);
        EXPECT_EQ(lines, expected);
    }
}

TEST_F(PitanjeTest, NoOperationMeansNoQuestion) {
    engine::LogCapture log;
    // An empty list is reported through an empty optional and a log line, so callers have to test
    // the result before using it.
    EXPECT_FALSE(MakeQuestion(1, {}, 0, 10, kDivisionSign).has_value());
    EXPECT_TRUE(log.Contains("no operation"));
}

TEST_F(PitanjeTest, SameSeedSameQuestions) {
    auto sequence = [] {
        std::vector<std::string> v;
        for (int i = 0; i < 50; ++i)
            v.push_back(MakeQuestion(4, {1, 2, 3, 4}, 10, 1000, kDivisionSign)->equation);
        return v;
    };
    engine::Random::InitState(99);
    auto a = sequence();
    // The first run has moved the generator on, so without this second seeding the next sequence
    // would continue from there and differ.
    engine::Random::InitState(99);
    EXPECT_EQ(sequence(), a);
}
