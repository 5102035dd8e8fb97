#include "game/duel/DuelDialog.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "game/duel/AdRequest.h"

namespace duel {

void DijalogDuela::OnEnable() {
    if (pauseButton)
        pauseButton->SetActive(false);
}

void DijalogDuela::ShowAds() {
    ZahtevReklame::Zatrazi(zahtevReklame);
}

void DijalogDuela::ReklamaPaScena(const char* scena) {
    ShowAds();
    engine::SceneManager::LoadScene(scena);
}

}  // namespace duel
