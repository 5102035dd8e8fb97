#include "game/duel/GameOverDialog.h"

#include "engine/Input.h"
#include "game/duel/Imena.h"
#include "game/shared/SceneNames.h"

namespace duel {

void GameOverDialog::Update() {
    if (engine::Input::GetKeyDown(engine::KeyCode::Return))
        NewGameButtonClicked();
}

void GameOverDialog::NewGameButtonClicked() {
    ReklamaPaScena(shared::Scenes::kGamePlayScene);
}

void GameOverDialog::MainMenuButtonClicked() {
    ReklamaPaScena(shared::Scenes::kMainScene);
}

}  // namespace duel
