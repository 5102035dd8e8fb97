#include "game/duel/PauseDialog.h"

#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "game/duel/Imena.h"
#include "game/duel/ZahtevReklame.h"

namespace duel {

void PauseDialog::OnEnable() {
    if (pauseButton)
        pauseButton->SetActive(false);
}

void PauseDialog::ContinueButtonClicked() {
    if (pauseButton)
        pauseButton->SetActive(true);
    GetGameObject()->SetActive(false);
}

void PauseDialog::RestartButtonClicked() {
    ShowAds();
    engine::SceneManager::LoadScene(Imena::kGamePlayScene);
}

void PauseDialog::MainMenuButtonClicked() {
    ShowAds();
    engine::SceneManager::LoadScene(Imena::kMainScene);
}

void PauseDialog::ShowAds() {
    ZahtevReklame::Zatrazi(zahtevReklame);
}

}  // namespace duel
