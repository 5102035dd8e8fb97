// The dialog that closes a duel, shown 4 seconds after a player has won: New
// game or Main menu, each after asking for an ad. At a keyboard, Enter is New
// game and Escape (handled by the duel controller) is Main menu.
#pragma once

#include "game/duel/DijalogDuela.h"

namespace duel {

class GameOverDialog : public DijalogDuela {
public:
    /// Enter (or the keypad's) starts a new game, for players at a keyboard.
    void Update() override;
    void NewGameButtonClicked();
    void MainMenuButtonClicked();
};

}  // namespace duel
