// What the duel's options dialog adds to the settings record: whether the top
// seat is played by the computer, and each seat's points to win (a handicap
// that lets a grown-up and a young child play as equals). Kept under keys of
// their own, so the stored settings record and a plain two-player duel with
// ten points each are exactly as they always were. Read by the menu and the duel.
#pragma once

#include <array>

namespace shared {

struct DuelOptions {
    static constexpr int kMinPoints = 3;
    static constexpr int kMaxPoints = 10;
    static constexpr int kBottom = 0;
    static constexpr int kTop = 1;

    bool againstComputer = false;
    /// Per seat, the bottom one first.
    std::array<int, 2> pointsToWin{kMaxPoints, kMaxPoints};

    /// Reads the stored choices; a missing key keeps the default, a number out of range is clamped with a log
    /// line.
    static DuelOptions Load();
    void Save() const;
    /// One more (or one fewer) point to win for `seat`, within 3 to 10.
    void StepPoints(int seat, int by);
};

}  // namespace shared
