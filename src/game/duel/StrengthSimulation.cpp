/*
 * Estimates how often a simulated child beats a computer level by playing many duels without a
 * scene. In each question two clocks race, and the side due first answers: a right answer scores
 * and ends the question, a wrong one costs a point, down to zero, and sets that side's next try.
 * Each duel has its own generator, seeded from the seed and the duel's index, so the number of
 * draws in one does not shift the next.
 */
#include "game/duel/StrengthSimulation.h"

#include <algorithm>
#include <random>

namespace duel {

namespace {

// One duel; true when the child wins.
bool PlayOne(const SimulatedChild& child, const ComputerLevel& level, float scale, std::mt19937_64& rng,
             std::array<int, 2> target) {
    auto uniform = [&rng](float lo, float hi) { return std::uniform_real_distribution<float>(lo, hi)(rng); };
    // Bounds for a child or a level that is never right: such a duel counts as lost.
    constexpr int kMaxQuestions = 10000, kMaxTries = 1000;
    // The floor keeps the child's clock moving; with a step of 0 the computer would never get a
    // turn.
    const float childStep = std::max(child.reactionSeconds, 0.05f);
    int childPoints = 0, computerPoints = 0;
    for (int question = 0; question < kMaxQuestions; ++question) {
        float childAt = childStep;
        float computerAt = DrawReaction(level, scale, uniform);
        for (int tries = 0; tries < kMaxTries; ++tries) {
            // On a tie the child's finger is listed first.
            if (childAt <= computerAt) {
                if (uniform(0.0f, 1.0f) < child.accuracy) {
                    ++childPoints;
                    break;
                }
                childPoints = std::max(0, childPoints - 1);
                // With a step of 1.0, a miss at 1.0 puts the next try at 2.0, and a computer due
                // at 1.6 answers in between.
                childAt += childStep;
            } else {
                if (uniform(0.0f, 1.0f) < level.accuracy) {
                    ++computerPoints;
                    break;
                }
                computerPoints = std::max(0, computerPoints - 1);
                computerAt += DrawReaction(level, scale, uniform);
            }
        }
        if (childPoints >= target[0])
            return true;
        if (computerPoints >= target[1])
            return false;
    }
    return false;
}

}  // namespace

double ChildWinShare(const SimulatedChild& child, const ComputerLevel& level, float scale, int games,
                     std::uint64_t seed, std::array<int, 2> pointsToWin) {
    if (games <= 0)
        return 0;
    int wins = 0;
    for (int g = 0; g < games; ++g) {
        std::mt19937_64 rng(seed * 1000003u + static_cast<std::uint64_t>(g));
        wins += PlayOne(child, level, scale, rng, pointsToWin);
    }
    return static_cast<double>(wins) / games;
}

}  // namespace duel
