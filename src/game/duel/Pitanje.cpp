// Drawing a question. The order of the draws is fixed (operation, operands,
// wrong-answer offsets, bottom slot, top slot) because replays and the tests'
// seeded runs depend on it.
#include "game/duel/Pitanje.h"

#include <algorithm>

#include "engine/math/Random.h"
#include "engine/platform/Log.h"

namespace duel {

namespace {

struct Opseg {
    int lo, hi;  // inclusive
};

int IzOpsega(Opseg o) {
    return Draw(o.lo, o.hi + 1);
}

// Level 1 keeps every product within 10: the larger the first factor, the
// smaller the second may be.
int SecondFactorAtLevelOne(int a) {
    if (a <= 1)
        return 9;
    if (a == 2)
        return 5;
    if (a == 3)
        return 3;
    if (a <= 5)
        return 2;
    return 1;
}

void Mnozenje(int tezina, Pitanje& p) {
    engine::Log::Info("mnozenje");
    int a = 0, b = 0;
    switch (tezina) {
        case 1:
            a = IzOpsega({0, 9});
            b = IzOpsega({0, SecondFactorAtLevelOne(a)});
            break;
        case 2:
            a = IzOpsega({0, 7});
            b = IzOpsega({0, 7});
            break;
        case 3:
            a = IzOpsega({3, 9});
            b = IzOpsega({3, 9});
            break;
        default:
            a = IzOpsega({3, 19});
            b = IzOpsega({3, 19});
            break;
    }
    p.op1 = a;
    p.op2 = b;
    p.jednacina = std::to_string(a) + " x " + std::to_string(b);
    p.resenje = a * b;
}

void Deljenje(int tezina, const std::string& nesto, Pitanje& p) {
    engine::Log::Info("deljenje");
    static constexpr Opseg kOpsezi[] = {{1, 3}, {1, 5}, {3, 9}, {10, 29}};
    Opseg o = kOpsezi[tezina - 1];
    int q = IzOpsega(o);
    int d = IzOpsega(o);
    engine::Log::Info("deljenje2");
    p.op1 = q * d;
    p.op2 = d;
    p.jednacina = std::to_string(q * d) + " " + nesto + " " + std::to_string(d);
    p.resenje = q;
    // Both players' labels get this same text.
    engine::Log::Info("j1 " + p.jednacina);
    engine::Log::Info("j2 " + p.jednacina);
}

// Index ranges [first, second) of the offset table for the two wrong answers;
// the ranges never overlap, so the three answers always differ.
struct OffsetRanges {
    int firstFrom, firstTo, secondFrom, secondTo;
};

OffsetRanges WrongOffsetRanges(int operacija, int tezina) {
    bool addOrSubtract = operacija == kAddition || operacija == kSubtraction;
    if (!addOrSubtract || tezina == 1)
        return {0, 2, 2, 4};
    if (tezina <= 3)
        return {0, 4, 4, 8};
    return {0, 7, 7, 14};
}

void Arrange(int resenje, int pogresno1, int pogresno2, int pozicija, int* slotovi) {
    int ostali[2] = {pogresno1, pogresno2};
    int next = 0;
    for (int slot = 0; slot < 3; ++slot)
        slotovi[slot] = slot == pozicija ? resenje : ostali[next++];
}

}  // namespace

int Draw(int lo, int hi) {
    return engine::Random::Range(lo, hi);
}

std::optional<Pitanje> MakeQuestion(int tezina, const std::vector<int>& lista, int donjaGranica,
                                    int gornjaGranica, const std::string& nesto) {
    if (lista.empty()) {
        engine::Log::Warning("ManagerFruit: no operation is enabled; no question");
        return std::nullopt;
    }
    tezina = std::clamp(tezina, 1, 4);
    const int L = donjaGranica, U = gornjaGranica;
    Pitanje p;
    p.operacija = lista[static_cast<std::size_t>(Draw(0, static_cast<int>(lista.size())))];
    switch (p.operacija) {
        case kAddition: {
            int a = Draw(L, U + 1);
            int b = Draw(L, U + 1 - a);
            p.op1 = a;
            p.op2 = b;
            p.jednacina = std::to_string(a) + " + " + std::to_string(b);
            p.resenje = a + b;
            break;
        }
        case kSubtraction: {
            int s = Draw(L, U + 1);
            int m = Draw(s, U + 1);
            p.op1 = m;
            p.op2 = s;
            p.jednacina = std::to_string(m) + " - " + std::to_string(s);
            p.resenje = m - s;
            break;
        }
        case kMultiplication:
            Mnozenje(tezina, p);
            break;
        case kDivision:
            Deljenje(tezina, nesto, p);
            break;
        default:
            engine::Log::Warning("ManagerFruit: unknown operation code " + std::to_string(p.operacija));
            return std::nullopt;
    }

    OffsetRanges o = WrongOffsetRanges(p.operacija, tezina);
    p.pogresno1 = p.resenje + kWrongOffsets[static_cast<std::size_t>(Draw(o.firstFrom, o.firstTo))];
    p.pogresno2 = p.resenje + kWrongOffsets[static_cast<std::size_t>(Draw(o.secondFrom, o.secondTo))];

    p.pozicija = Draw(1, 4);
    p.pozicija2 = Draw(4, 7);
    Arrange(p.resenje, p.pogresno1, p.pogresno2, p.pozicija - 1, p.slotovi.data());
    Arrange(p.resenje, p.pogresno1, p.pogresno2, p.pozicija2 - 4, p.slotovi.data() + 3);

    engine::Log::Info("Op1 " + std::to_string(p.op1));
    engine::Log::Info("Op2 " + std::to_string(p.op2));
    return p;
}

}  // namespace duel
