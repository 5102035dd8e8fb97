// The computer's strength table against simulated children over 1,000 seeded
// duels a cell: Easy is won by a slow child and still lost now and then by a
// quick one, Expert is rarely won even by a quick and sure child, and each
// harder level is harder for every child.
#include <gtest/gtest.h>

#include "game/duel/StrengthSimulation.h"

using duel::ChildWinShare;
using duel::ComputerPace;
using duel::LevelFor;
using duel::SimulatedChild;
using shared::Difficulty;

namespace {

constexpr int kGames = 1000;
constexpr std::uint64_t kSeed = 1;

double Share(SimulatedChild child, Difficulty level, float scale = ComputerPace::kStart) {
    return ChildWinShare(child, LevelFor(level), scale, kGames, kSeed);
}

TEST(StrengthSimulation, TheTableKeepsItsPromises) {
    EXPECT_GE(Share({4.0f, 0.7f}, Difficulty::Easy), 0.50);
    EXPECT_LE(Share({1.5f, 0.9f}, Difficulty::Easy), 0.95);
    EXPECT_LE(Share({1.5f, 0.9f}, Difficulty::Expert), 0.20);
}

TEST(StrengthSimulation, EachHarderLevelIsHarderForEveryChild) {
    for (float reaction : {1.5f, 2.5f, 4.0f})
        for (float accuracy : {0.7f, 0.9f}) {
            SCOPED_TRACE(std::to_string(reaction) + " s, " + std::to_string(accuracy));
            for (int d = 1; d < 4; ++d) {
                double easier = Share({reaction, accuracy}, static_cast<Difficulty>(d - 1));
                double harder = Share({reaction, accuracy}, static_cast<Difficulty>(d));
                EXPECT_TRUE(harder < easier || (harder == 0 && easier == 0)) << "level " << d;
            }
        }
}

TEST(StrengthSimulation, TheEndsOfTheModel) {
    // Quicker than any try and always right: every game; never right: none.
    EXPECT_EQ(Share({0.1f, 1.0f}, Difficulty::Expert), 1.0);
    EXPECT_EQ(Share({1.0f, 0.0f}, Difficulty::Easy), 0.0);
    // A slower computer loses more games to the same child.
    EXPECT_GT(Share({2.5f, 0.9f}, Difficulty::Medium, ComputerPace::kSlowest),
              Share({2.5f, 0.9f}, Difficulty::Medium, ComputerPace::kQuickest));
    // A handicap of 3 for the child makes the same child win more often than at 10.
    auto level = LevelFor(Difficulty::Hard);
    EXPECT_GT(ChildWinShare({2.5f, 0.9f}, level, 1.0f, kGames, kSeed, {3, 10}),
              ChildWinShare({2.5f, 0.9f}, level, 1.0f, kGames, kSeed, {10, 10}));
}

}  // namespace
