// Drawing a question. The order of the draws is fixed (operation, operands,
// wrong-answer offsets, bottom slot, top slot) because replays and the tests'
// seeded runs depend on it.
#include "game/duel/Pitanje.h"

#include <algorithm>

#include "engine/math/Random.h"
#include "engine/platform/Log.h"

namespace duel {

namespace {

struct Bounds {
    int lo, hi;  // inclusive
};

// Draw leaves out its upper end, so one is added to reach the inclusive bound: {1, 3} becomes
// Draw(1, 4) and yields 1, 2 or 3.
int DrawWithin(Bounds o) {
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

void Multiply(int tezina, Pitanje& p) {
    engine::Log::Info("mnozenje");
    int a = 0, b = 0;
    // Only level 1 ties the second factor to the first: a = 4 limits b to 0 to 2, so the product
    // is at most 8. The other levels draw both factors from one fixed range.
    switch (tezina) {
        case 1:
            a = DrawWithin({0, 9});
            b = DrawWithin({0, SecondFactorAtLevelOne(a)});
            break;
        case 2:
            a = DrawWithin({0, 7});
            b = DrawWithin({0, 7});
            break;
        case 3:
            a = DrawWithin({3, 9});
            b = DrawWithin({3, 9});
            break;
        default:
            a = DrawWithin({3, 19});
            b = DrawWithin({3, 19});
            break;
    }
    p.op1 = a;
    p.op2 = b;
    p.equation = std::to_string(a) + " x " + std::to_string(b);
    p.answer = a * b;
}

// Draws the quotient and the divisor and multiplies them to get the dividend, so the division is
// exact and the divisor is at least 1. At level 4, q = 12 and d = 25 show 300 and 25, with 12 as
// the answer. The table index needs a level from 1 to 4, which MakeQuestion ensures by clamping.
void Divide(int tezina, const std::string& nesto, Pitanje& p) {
    engine::Log::Info("deljenje");
    static constexpr Bounds kDivisionBounds[] = {{1, 3}, {1, 5}, {3, 9}, {10, 29}};
    Bounds o = kDivisionBounds[tezina - 1];
    int q = DrawWithin(o);
    int d = DrawWithin(o);
    engine::Log::Info("deljenje2");
    p.op1 = q * d;
    p.op2 = d;
    p.equation = std::to_string(q * d) + " " + nesto + " " + std::to_string(d);
    p.answer = q;
    // Both players' labels get this same text.
    engine::Log::Info("j1 " + p.equation);
    engine::Log::Info("j2 " + p.equation);
}

// Index ranges [first, second) of the offset table for the two wrong answers;
// the ranges never overlap, so the three answers always differ.
struct OffsetRanges {
    int firstFrom, firstTo, secondFrom, secondTo;
};

OffsetRanges WrongOffsetRanges(int operation, int tezina) {
    bool addOrSubtract = operation == kAddition || operation == kSubtraction;
    // Level 1, and multiplication or division at any level, stay close to the answer: one wrong
    // value is off by 1, the other by 2. Addition and subtraction at levels 2 and 3 pair an offset
    // of 1 or 2 with one of 10 or 20.
    if (!addOrSubtract || tezina == 1)
        return {0, 2, 2, 4};
    if (tezina <= 3)
        return {0, 4, 4, 8};
    return {0, 7, 7, 14};
}

// Here correctSlot counts from 0 within one player's three buttons. The wrong answers fill the
// other two in order, so correctSlot 1 gives wrong1, answer, wrong2.
void Arrange(int answer, int wrong1, int wrong2, int correctSlot, int* slots) {
    int others[2] = {wrong1, wrong2};
    int next = 0;
    for (int slot = 0; slot < 3; ++slot)
        slots[slot] = slot == correctSlot ? answer : others[next++];
}

}  // namespace

int Draw(int lo, int hi) {
    return engine::Random::Range(lo, hi);
}

std::optional<Pitanje> MakeQuestion(int tezina, const std::vector<int>& lista, int lowerBound, int upperBound,
                                    const std::string& nesto) {
    // This must come before the operation draw: Draw(0, 0) returns 0, which would index an empty
    // list.
    if (lista.empty()) {
        engine::Log::Warning("ManagerFruit: no operation is enabled; no question");
        return std::nullopt;
    }
    tezina = std::clamp(tezina, 1, 4);
    const int L = lowerBound, U = upperBound;
    Pitanje p;
    p.operation = lista[static_cast<std::size_t>(Draw(0, static_cast<int>(lista.size())))];
    switch (p.operation) {
        case kAddition: {
            int a = Draw(L, U + 1);
            // The limit shrinks by the first operand: with bounds 10 and 50, a = 30 leaves b 10 to
            // 20. With a = 45 the call is Draw(10, 6), so b is 10 and the sum 55.
            int b = Draw(L, U + 1 - a);
            p.op1 = a;
            p.op2 = b;
            p.equation = std::to_string(a) + " + " + std::to_string(b);
            p.answer = a + b;
            break;
        }
        case kSubtraction: {
            // The smaller number is drawn first and bounds the larger from below, so the
            // difference is never negative.
            int s = Draw(L, U + 1);
            int m = Draw(s, U + 1);
            p.op1 = m;
            p.op2 = s;
            p.equation = std::to_string(m) + " - " + std::to_string(s);
            p.answer = m - s;
            break;
        }
        case kMultiplication:
            Multiply(tezina, p);
            break;
        case kDivision:
            Divide(tezina, nesto, p);
            break;
        default:
            engine::Log::Warning("ManagerFruit: unknown operation code " + std::to_string(p.operation));
            return std::nullopt;
    }

    OffsetRanges o = WrongOffsetRanges(p.operation, tezina);
    p.wrong1 = p.answer + kWrongOffsets[static_cast<std::size_t>(Draw(o.firstFrom, o.firstTo))];
    p.wrong2 = p.answer + kWrongOffsets[static_cast<std::size_t>(Draw(o.secondFrom, o.secondTo))];

    p.bottomSlot = Draw(1, 4);
    p.topSlot = Draw(4, 7);
    // Both players get the same three values, arranged separately. With answer 7, wrong answers 6
    // and 9, bottomSlot 2 and topSlot 6, the slots hold 6, 7, 9, 6, 9, 7.
    Arrange(p.answer, p.wrong1, p.wrong2, p.bottomSlot - 1, p.slots.data());
    Arrange(p.answer, p.wrong1, p.wrong2, p.topSlot - 4, p.slots.data() + 3);

    engine::Log::Info("Op1 " + std::to_string(p.op1));
    engine::Log::Info("Op2 " + std::to_string(p.op2));
    return p;
}

}  // namespace duel
