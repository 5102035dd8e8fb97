// The computer in the duel's top seat. After each question appears it waits a
// reaction time drawn from its difficulty's row (ComputerStrength.h), then
// presses one of the top seat's answer buttons with a finger of its own, sent
// through the engine's input like a real touch: the duel controller judges it
// exactly as a child's tap, with the same flash, sound, score and dialogs.
// A wrong press leaves the question open and it tries again after another
// reaction time. It waits while the pause dialog is up, and when a game ends
// it moves the run's pace one step.
#pragma once

#include "engine/math/Math.h"
#include "engine/scene/Component.h"
#include "game/duel/ComputerStrength.h"

namespace duel {

class ManagerFruit;

class ComputerOpponent : public engine::Component {
public:
    /// The engine's finger id for the computer's touches; no touch screen numbers a finger so.
    static constexpr long long kFingerId = -7001;

    ManagerFruit* duel = nullptr;
    /// The run's pace, handed over by the builder.
    ComputerPace* pace = nullptr;

    void Update() override;

private:
    /// The difficulty of the duel's questions: the computer is as strong as they are hard.
    shared::Difficulty Difficulty() const;
    void Press();

    int question = -1;
    float waited = 0;
    float due = 0;
    bool fingerDown = false;
    engine::Vector2 fingerAt;
    bool gameCounted = false;
};

/// The run's pace, kept on a long-lived object so it lasts from duel to duel, and no longer than the run.
ComputerPace& SharedComputerPace();

}  // namespace duel
