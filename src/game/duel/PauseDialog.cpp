/*
 * Continue restores the pause button if one is wired, then hides the dialog; the other two buttons
 * differ only in the scene handed to AdThenScene.
 */
#include "game/duel/PauseDialog.h"

#include "engine/scene/GameObject.h"
#include "game/duel/DuelNames.h"
#include "game/shared/SceneNames.h"

namespace duel {

void PauseDialog::ContinueButtonClicked() {
    if (pauseButton)
        pauseButton->SetActive(true);
    GetGameObject()->SetActive(false);
}

void PauseDialog::RestartButtonClicked() {
    AdThenScene(shared::Scenes::kGamePlayScene);
}

void PauseDialog::MainMenuButtonClicked() {
    AdThenScene(shared::Scenes::kMainScene);
}

}  // namespace duel
