// The pause dialog of the duel: Continue, Restart and Main menu. Shown by the
// duel controller; while it is up the scene's pause button is hidden. Pausing
// stops nothing: the dialog only covers the answer buttons.
#pragma once

#include "engine/Component.h"

namespace duel {

class ZahtevReklame;

class PauseDialog : public engine::Component {
public:
    engine::GameObject* pauseButton = nullptr;
    /// The scene's ad request; without one the request goes straight out.
    ZahtevReklame* zahtevReklame = nullptr;

    void OnEnable() override;
    void ContinueButtonClicked();
    void RestartButtonClicked();
    void MainMenuButtonClicked();
    void ShowAds();
};

}  // namespace duel
