// How strong the computer is in the duel: per difficulty, how long each try
// takes and how often it is right, and the gentle pace change that follows the
// child from game to game. Each try is either a quick glance or a long think,
// so that at Easy a slow child still wins most games and a quick one still
// loses some. The numbers, and the share of games simulated children win
// against them, are in docs/computer-opponent.md.
#pragma once

#include <algorithm>
#include <array>

#include "game/shared/GameSettings.h"

namespace duel {

struct ComputerLevel {
    /// Share of tries that are a quick glance; the others are a long think.
    float quickShare;
    float quickMin, quickMax;  // seconds
    float slowMin, slowMax;    // seconds
    /// Chance that a try presses the right answer.
    float accuracy;
};

/// The row of a difficulty; a stored value outside the four plays the nearest row.
const ComputerLevel& LevelFor(shared::Difficulty difficulty);

/// The computer's pace for one run of the game: every reaction time is
/// multiplied by `scale`. Each game the child wins takes one step off (the
/// computer hurries a little), each game the computer wins adds one (it takes
/// its time). Not stored: a new run starts at 1 again.
struct ComputerPace {
    static constexpr float kStep = 0.05f;
    static constexpr float kStart = 1.0f;
    static constexpr float kSlowest = 1.5f;
    /// At Easy the computer never gets quicker than its table, so Easy stays beatable.
    static constexpr float kQuickestEasy = 1.0f;
    static constexpr float kQuickest = 0.75f;

    float scale = kStart;

    void GameOver(bool childWon, shared::Difficulty difficulty);
};

/// One try's reaction time in seconds. `uniform(lo, hi)` draws a number between lo and hi.
template <class Uniform>
float DrawReaction(const ComputerLevel& level, float scale, Uniform&& uniform) {
    bool quick = uniform(0.0f, 1.0f) < level.quickShare;
    float seconds = quick ? uniform(level.quickMin, level.quickMax) : uniform(level.slowMin, level.slowMax);
    return seconds * scale;
}

}  // namespace duel
