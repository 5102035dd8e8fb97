// Prints the computer opponent's strength table for docs/computer-opponent.md:
// for simulated children of three reaction times and two accuracies, the share
// of 1,000 seeded duels they win at each difficulty, at the pace a run starts
// with (at Easy also the quickest pace it ever reaches).
//   duel_strength [GAMES [SEED]]
#include <cstdio>
#include <cstdlib>

#include "game/duel/StrengthSimulation.h"

int main(int argc, char** argv) {
    int games = argc >= 2 ? std::atoi(argv[1]) : 1000;
    auto seed = argc >= 3 ? std::strtoull(argv[2], nullptr, 10) : 1ull;
    if (games <= 0 || games > 10000000) {
        std::fprintf(stderr, "usage: duel_strength [GAMES (1 to 10000000) [SEED]]\n");
        return 2;
    }
    const duel::SimulatedChild children[] = {{1.5f, 0.7f}, {1.5f, 0.9f}, {2.5f, 0.7f},
                                             {2.5f, 0.9f}, {4.0f, 0.7f}, {4.0f, 0.9f}};
    const char* names[] = {"Easy", "Medium", "Hard", "Expert"};
    std::printf("| Difficulty |");
    for (const auto& c : children)
        std::printf(" %.1f s, %d %% |", static_cast<double>(c.reactionSeconds),
                    static_cast<int>(c.accuracy * 100 + 0.5f));
    std::printf("\n|---|");
    for (std::size_t i = 0; i < std::size(children); ++i)
        std::printf("---|");
    std::printf("\n");
    for (int d = 0; d < 4; ++d) {
        std::printf("| %s |", names[d]);
        const auto& level = duel::LevelFor(static_cast<shared::Difficulty>(d));
        for (const auto& c : children)
            std::printf(" %.1f %% |",
                        100 * duel::ChildWinShare(c, level, duel::ComputerPace::kStart, games, seed));
        std::printf("\n");
    }
    return 0;
}
