#include "game/duel/GameOverDialog.h"

#include "engine/Input.h"
#include "game/duel/Imena.h"

namespace duel {

void GameOverDialog::Update() {
    if (engine::Input::GetKeyDown(engine::KeyCode::Return))
        NewGameButtonClicked();
}

void GameOverDialog::NewGameButtonClicked() {
    ReklamaPaScena(Imena::kGamePlayScene);
}

void GameOverDialog::MainMenuButtonClicked() {
    ReklamaPaScena(Imena::kMainScene);
}

}  // namespace duel
