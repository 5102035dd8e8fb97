/*
 * Hides the pause button, if one is set, on enabling, and puts the ad request ahead of the scene
 * load.
 */
#include "game/duel/DuelDialog.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "game/duel/AdRequest.h"

namespace duel {

void DuelDialog::OnEnable() {
    if (pauseButton)
        pauseButton->SetActive(false);
}

void DuelDialog::ShowAds() {
    AdRequest::Request(adRequest);
}

void DuelDialog::AdThenScene(const char* scene) {
    ShowAds();
    engine::SceneManager::LoadScene(scene);
}

}  // namespace duel
