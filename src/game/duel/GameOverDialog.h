// The dialog that closes a duel, shown 4 seconds after a player has won: New
// game or Main menu, each after asking for an ad.
#pragma once

#include "game/duel/DijalogDuela.h"

namespace duel {

class GameOverDialog : public DijalogDuela {
public:
    void NewGameButtonClicked();
    void MainMenuButtonClicked();
};

}  // namespace duel
