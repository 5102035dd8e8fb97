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

constexpr int kIzvlacenja = 20000;
const char kZnak[] = ":";

struct Granice {
    int tezina, L, U;
};
// The bounds each level hands to the generator for addition and subtraction.
constexpr Granice kNivoi[] = {{1, 0, 10}, {2, 10, 50}, {3, 10, 100}, {4, 10, 1000}};

class PitanjeTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Log::SetEcho(false);
        engine::Random::InitState(20240601);
    }
    void TearDown() override { engine::Log::SetEcho(true); }

    template <class F>
    void ZaSvaka(int tezina, std::vector<int> lista, int L, int U, F&& proveri) {
        for (int i = 0; i < kIzvlacenja; ++i) {
            auto p = MakeQuestion(tezina, lista, L, U, kZnak);
            ASSERT_TRUE(p.has_value());
            proveri(*p);
        }
    }
};

std::set<int> Pomeraji(const std::map<int, int>& broj) {
    std::set<int> s;
    for (auto& [k, v] : broj)
        s.insert(k);
    return s;
}

}  // namespace

TEST(Draw, BoundsAndBoundsThatCross) {
    engine::Random::InitState(7);
    const std::pair<int, int> iste[] = {{5, 5}, {10, 3}, {0, -4}, {41, 41}};
    for (auto [lo, hi] : iste)
        EXPECT_EQ(duel::Draw(lo, hi), lo) << lo << "," << hi;
    std::set<int> vidjeno;
    for (int i = 0; i < 2000; ++i) {
        int v = duel::Draw(3, 7);
        ASSERT_GE(v, 3);
        ASSERT_LT(v, 7);
        vidjeno.insert(v);
    }
    EXPECT_EQ(vidjeno, (std::set<int>{3, 4, 5, 6}));
}

TEST_F(PitanjeTest, AdditionStaysInRangeAndPastTheRangeTakesTheLowerBound) {
    for (const Granice& g : kNivoi) {
        SCOPED_TRACE(g.tezina);
        int prekoraceno = 0;
        ZaSvaka(g.tezina, {1}, g.L, g.U, [&](const Pitanje& p) {
            ASSERT_EQ(p.operacija, duel::kAddition);
            EXPECT_EQ(p.jednacina, std::to_string(p.op1) + " + " + std::to_string(p.op2));
            EXPECT_EQ(p.resenje, p.op1 + p.op2);
            ASSERT_GE(p.op1, g.L);
            ASSERT_LE(p.op1, g.U);
            if (p.op1 <= g.U - g.L) {
                ASSERT_GE(p.op2, g.L);
                ASSERT_LE(p.resenje, g.U);
            } else {
                // The second draw's bounds meet or cross: it gives the lower bound.
                ASSERT_EQ(p.op2, g.L);
                ++prekoraceno;
            }
        });
        if (g.tezina == 1) {
            EXPECT_EQ(prekoraceno, 0) << "level 1 sums never pass 10";
        } else {
            EXPECT_GT(prekoraceno, 0);
        }
    }
}

TEST_F(PitanjeTest, SubtractionShowsTheLargerNumberFirst) {
    for (const Granice& g : kNivoi) {
        SCOPED_TRACE(g.tezina);
        std::set<std::pair<int, int>> ends;
        ZaSvaka(g.tezina, {2}, g.L, g.U, [&](const Pitanje& p) {
            EXPECT_EQ(p.jednacina, std::to_string(p.op1) + " - " + std::to_string(p.op2));
            ASSERT_GE(p.op2, g.L);
            ASSERT_LE(p.op2, p.op1);
            ASSERT_LE(p.op1, g.U);
            EXPECT_EQ(p.resenje, p.op1 - p.op2);
            if (p.op1 == p.op2 && (p.op1 == g.L || p.op1 == g.U))
                ends.insert({p.op1, p.op2});
        });
        if (g.tezina == 1) {
            EXPECT_EQ(ends, (std::set<std::pair<int, int>>{{0, 0}, {10, 10}}));
        }
    }
}

TEST_F(PitanjeTest, MultiplicationFactorsPerLevel) {
    struct Case {
        int tezina, aOd, aDo, bOd, bDo;
    };
    const Case cases[] = {{1, 0, 9, 0, 9}, {2, 0, 7, 0, 7}, {3, 3, 9, 3, 9}, {4, 3, 19, 3, 19}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tezina);
        std::set<int> prvi, drugi;
        int largestSecondForLarge = 0;
        ZaSvaka(c.tezina, {3}, 0, 0, [&](const Pitanje& p) {
            EXPECT_EQ(p.jednacina, std::to_string(p.op1) + " x " + std::to_string(p.op2));
            EXPECT_EQ(p.resenje, p.op1 * p.op2);
            prvi.insert(p.op1);
            drugi.insert(p.op2);
            if (c.tezina == 1) {
                ASSERT_LE(p.resenje, 10) << p.jednacina;
                if (p.op1 >= 2)
                    largestSecondForLarge = std::max(largestSecondForLarge, p.op2);
            }
        });
        EXPECT_EQ(*prvi.begin(), c.aOd);
        EXPECT_EQ(*prvi.rbegin(), c.aDo);
        EXPECT_EQ(*drugi.begin(), c.bOd);
        EXPECT_EQ(*drugi.rbegin(), c.bDo) << "level 1 reaches 9 only through a first factor of 0 or 1";
        if (c.tezina == 1) {
            EXPECT_EQ(largestSecondForLarge, 5);
        }
    }
}

TEST_F(PitanjeTest, DivisionIsAlwaysExact) {
    struct Case {
        int tezina, od, doo;
    };
    const Case cases[] = {{1, 1, 3}, {2, 1, 5}, {3, 3, 9}, {4, 10, 29}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tezina);
        std::set<int> delioci, deljenici;
        ZaSvaka(c.tezina, {4}, 0, 0, [&](const Pitanje& p) {
            EXPECT_EQ(p.jednacina, std::to_string(p.op1) + " : " + std::to_string(p.op2));
            ASSERT_GE(p.op2, c.od);
            ASSERT_LE(p.op2, c.doo);
            ASSERT_GE(p.resenje, c.od);
            ASSERT_LE(p.resenje, c.doo);
            EXPECT_EQ(p.op1, p.resenje * p.op2);
            delioci.insert(p.op2);
            deljenici.insert(p.op1);
        });
        EXPECT_EQ(static_cast<int>(delioci.size()), c.doo - c.od + 1);
        EXPECT_EQ(*deljenici.begin(), c.od * c.od);
        EXPECT_EQ(*deljenici.rbegin(), c.doo * c.doo) << "level 4 shows dividends 100 to 841";
    }
}

TEST_F(PitanjeTest, WrongAnswersComeFromTheirOffsetRanges) {
    struct Case {
        int operacija, tezina;
        std::set<int> prvi, drugi;
    };
    const std::set<int> mali1{-1, 1}, mali2{-2, 2};
    const Case cases[] = {
        {1, 1, mali1, mali2},
        {2, 1, mali1, mali2},
        {3, 2, mali1, mali2},
        {4, 4, mali1, mali2},
        {1, 2, {-1, 1, -2, 2}, {-10, 10, -20, 20}},
        {2, 3, {-1, 1, -2, 2}, {-10, 10, -20, 20}},
        {1, 4, {-1, 1, -2, 2, -10, 10, -20}, {20, -100, 100, -110, 110, -120, 120}},
        {2, 4, {-1, 1, -2, 2, -10, 10, -20}, {20, -100, 100, -110, 110, -120, 120}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "operation " << c.operacija << " level " << c.tezina);
        const Granice& g = kNivoi[c.tezina - 1];
        std::map<int, int> prvi, drugi;
        bool negativno = false;
        ZaSvaka(c.tezina, {c.operacija}, g.L, g.U, [&](const Pitanje& p) {
            ++prvi[p.pogresno1 - p.resenje];
            ++drugi[p.pogresno2 - p.resenje];
            EXPECT_NE(p.pogresno1, p.resenje);
            EXPECT_NE(p.pogresno2, p.resenje);
            EXPECT_NE(p.pogresno1, p.pogresno2);
            negativno |= p.pogresno1 < 0 || p.pogresno2 < 0;
        });
        EXPECT_EQ(Pomeraji(prvi), c.prvi);
        EXPECT_EQ(Pomeraji(drugi), c.drugi);
        if (c.tezina == 1 && c.operacija <= 2) {
            EXPECT_TRUE(negativno) << "a correct 0 or 1 gives a negative choice";
        }
    }
}

TEST_F(PitanjeTest, SlotsAreIndependentAndKeepTheWrongAnswersInOrder) {
    std::map<std::pair<int, int>, int> parovi;
    ZaSvaka(2, {1, 2, 3, 4}, 10, 50, [&](const Pitanje& p) {
        ++parovi[{p.pozicija, p.pozicija2}];
        for (int strana = 0; strana < 2; ++strana) {
            int tacan = (strana == 0 ? p.pozicija : p.pozicija2) - 1 - 3 * strana;
            std::vector<int> ostali;
            for (int i = 0; i < 3; ++i) {
                int v = p.slotovi[static_cast<std::size_t>(3 * strana + i)];
                if (i == tacan) {
                    EXPECT_EQ(v, p.resenje);
                } else {
                    ostali.push_back(v);
                }
            }
            EXPECT_EQ(ostali, (std::vector<int>{p.pogresno1, p.pogresno2}));
        }
    });
    ASSERT_EQ(parovi.size(), 9u);
    for (auto& [par, broj] : parovi)
        EXPECT_NEAR(broj, kIzvlacenja / 9.0, kIzvlacenja * 0.02) << par.first;
}

TEST_F(PitanjeTest, EnabledOperationsAreEquallyLikely) {
    std::map<int, int> broj;
    ZaSvaka(3, {1, 2, 3, 4}, 10, 100, [&](const Pitanje& p) { ++broj[p.operacija]; });
    ASSERT_EQ(broj.size(), 4u);
    for (auto& [op, n] : broj)
        EXPECT_NEAR(n, kIzvlacenja / 4.0, kIzvlacenja * 0.025) << op;

    broj.clear();
    ZaSvaka(3, {3}, 10, 100, [&](const Pitanje& p) { ++broj[p.operacija]; });
    EXPECT_EQ(broj, (std::map<int, int>{{3, kIzvlacenja}}));
}

TEST_F(PitanjeTest, LogLinesFollowTheDraws) {
    struct Case {
        int operacija;
        std::vector<std::string> pocetak;  // fragments expected in this order before "Op1 "
    };
    const Case cases[] = {{1, {}}, {2, {}}, {3, {"mnozenje"}}, {4, {"deljenje", "deljenje2", "j1 ", "j2 "}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.operacija);
        engine::LogCapture log;
        auto p = MakeQuestion(2, {c.operacija}, 10, 50, "/");
        ASSERT_TRUE(p);
        std::vector<std::string> expected;
        for (const auto& s : c.pocetak)
            expected.push_back(s == "j1 " || s == "j2 " ? s + p->jednacina : s);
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
    EXPECT_FALSE(MakeQuestion(1, {}, 0, 10, kZnak).has_value());
    EXPECT_TRUE(log.Contains("no operation"));
}

TEST_F(PitanjeTest, SameSeedSameQuestions) {
    auto niz = [] {
        std::vector<std::string> v;
        for (int i = 0; i < 50; ++i)
            v.push_back(MakeQuestion(4, {1, 2, 3, 4}, 10, 1000, kZnak)->jednacina);
        return v;
    };
    engine::Random::InitState(99);
    auto a = niz();
    engine::Random::InitState(99);
    EXPECT_EQ(niz(), a);
}
