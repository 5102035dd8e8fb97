// One duel question: the equation both players read, the correct answer, the two
// wrong answers made from a fixed offset table, and where the correct answer sits
// on each player's three buttons. MakeQuestion draws it from the engine's
// random source in a fixed order, so a seeded run repeats its questions exactly.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace duel {

/// Operation codes of the duel.
enum Operation { kAddition = 1, kSubtraction = 2, kMultiplication = 3, kDivision = 4 };

/// The offsets from the correct answer that wrong answers are made of.
inline constexpr std::array<int, 14> kWrongOffsets = {-1, 1,    -2,  2,    -10, 10,   -20,
                                                      20, -100, 100, -110, 110, -120, 120};

struct Pitanje {
    int operation = kAddition;
    int op1 = 0, op2 = 0;  // the two numbers as shown in the equation
    std::string equation;
    int answer = 0;
    int wrong1 = 0, wrong2 = 0;
    int bottomSlot = 1;  // bottom player's correct slot, 1 to 3
    int topSlot = 4;     // top player's correct slot, 4 to 6
    /// Values of slots 1 to 6.
    std::array<int, 6> slots{};
};

/// The draw every question uses: lo <= v < hi, and lo itself whenever hi <= lo. An
/// upper bound below the lower one (addition whose first operand already passes the
/// range) therefore gives the lower bound: an integer between the two bounds, and the
/// smallest second operand the level allows.
int Draw(int lo, int hi);

/// Makes a question for level `tezina` (1 to 4; other values use the nearest level's
/// ranges) from the enabled operation codes, with addition and subtraction operands
/// between `lowerBound` and `upperBound` inclusive. No question without operations.
/// Writes the diagnostic log lines of the draws ("mnozenje", "deljenje", "deljenje2",
/// "j1 ", "j2 ", "Op1 ", "Op2 ").
std::optional<Pitanje> MakeQuestion(int tezina, const std::vector<int>& lista, int lowerBound, int upperBound,
                                    const std::string& nesto);

}  // namespace duel
