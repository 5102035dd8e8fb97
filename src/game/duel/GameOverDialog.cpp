#include "game/duel/GameOverDialog.h"

#include "game/duel/Imena.h"

namespace duel {

void GameOverDialog::NewGameButtonClicked() {
    ReklamaPaScena(Imena::kGamePlayScene);
}

void GameOverDialog::MainMenuButtonClicked() {
    ReklamaPaScena(Imena::kMainScene);
}

}  // namespace duel
