// Plays many duels between a simulated child and the computer by the duel's
// own rules (first right answer scores, a wrong one costs a point but never
// below 0, first to its points to win), without a scene: how the strength
// table is measured and checked. The child of the model answers every try
// after the same reaction time and is right with a fixed chance.
#pragma once

#include <array>
#include <cstdint>

#include "game/duel/ComputerStrength.h"

namespace duel {

struct SimulatedChild {
    float reactionSeconds;
    float accuracy;
};

/// Share of `games` duels the child (bottom seat) wins; game g is seeded from `seed` and g.
double ChildWinShare(const SimulatedChild& child, const ComputerLevel& level, float scale, int games,
                     std::uint64_t seed, std::array<int, 2> pointsToWin = {10, 10});

}  // namespace duel
