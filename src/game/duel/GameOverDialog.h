// The dialog that closes a duel, shown 4 seconds after a player has won: who
// won and the final score for each player, then New game or Main menu, each
// after asking for an ad. At a keyboard, Enter is New
// game and Escape (handled by the duel controller) is Main menu.
#pragma once

#include <array>

#include "engine/render/Rendering.h"
#include "engine/scene/GameObject.h"
#include "game/duel/DuelDialog.h"

namespace duel {

class GameOverDialog : public DuelDialog {
public:
    // Per player, the bottom one first: the line shown to the winner, the one
    // shown to the other player, and the final score with that player's points first.
    std::array<engine::GameObject*, 2> youWon{}, friendWon{};
    std::array<engine::TextLabel*, 2> result{};
    /// Against the computer: the line the child reads when the computer won.
    engine::GameObject* computerWon = nullptr;
    bool againstComputer = false;

    /// Fills in how the duel ended: `winner` 1 is the bottom player, 2 the top one.
    void ShowOutcome(int winner, int pointsBottom, int pointsTop);
    /// Enter (or the keypad's) starts a new game, for players at a keyboard.
    void Update() override;
    void NewGameButtonClicked();
    void MainMenuButtonClicked();
};

}  // namespace duel
