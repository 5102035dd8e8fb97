#include "game/duel/GameOverDialog.h"

#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "game/duel/Imena.h"
#include "game/duel/ZahtevReklame.h"

namespace duel {

void GameOverDialog::OnEnable() {
    if (pauseButton)
        pauseButton->SetActive(false);
}

void GameOverDialog::NewGameButtonClicked() {
    ShowAds();
    engine::SceneManager::LoadScene(Imena::kGamePlayScene);
}

void GameOverDialog::MainMenuButtonClicked() {
    ShowAds();
    engine::SceneManager::LoadScene(Imena::kMainScene);
}

void GameOverDialog::ShowAds() {
    ZahtevReklame::Zatrazi(zahtevReklame);
}

}  // namespace duel
