#include "game/duel/PauseDialog.h"

#include "engine/GameObject.h"
#include "game/duel/Imena.h"

namespace duel {

void PauseDialog::ContinueButtonClicked() {
    if (pauseButton)
        pauseButton->SetActive(true);
    GetGameObject()->SetActive(false);
}

void PauseDialog::RestartButtonClicked() {
    ReklamaPaScena(Imena::kGamePlayScene);
}

void PauseDialog::MainMenuButtonClicked() {
    ReklamaPaScena(Imena::kMainScene);
}

}  // namespace duel
