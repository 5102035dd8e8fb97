#include "game/duel/ComputerStrength.h"

namespace duel {

namespace {

// Easy, Medium, Hard, Expert. Tuned with tools/duel_strength (the table in
// docs/computer-opponent.md): at Easy a child who needs 4 s and gets 7 in 10
// right wins most games, at Expert even a quick and sure one rarely does.
constexpr std::array<ComputerLevel, 4> kLevels = {{
    {0.60f, 0.6f, 1.2f, 8.0f, 12.0f, 0.62f},
    {0.65f, 0.5f, 1.1f, 4.0f, 7.0f, 0.75f},
    {0.65f, 0.55f, 1.1f, 3.0f, 5.0f, 0.82f},
    {0.70f, 0.5f, 1.1f, 2.0f, 3.5f, 0.88f},
}};

}  // namespace

const ComputerLevel& LevelFor(shared::Difficulty difficulty) {
    int row = std::clamp(static_cast<int>(difficulty), 0, static_cast<int>(kLevels.size()) - 1);
    return kLevels[static_cast<std::size_t>(row)];
}

void ComputerPace::GameOver(bool childWon, shared::Difficulty difficulty) {
    float quickest = difficulty == shared::Difficulty::Easy ? kQuickestEasy : kQuickest;
    scale = std::clamp(scale + (childWon ? -kStep : kStep), quickest, kSlowest);
}

}  // namespace duel
