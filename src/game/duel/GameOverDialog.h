// The dialog that closes a duel, shown 4 seconds after a player has won: New
// game or Main menu, each after asking for an ad.
#pragma once

#include "engine/Component.h"

namespace duel {

class ZahtevReklame;

class GameOverDialog : public engine::Component {
public:
    engine::GameObject* pauseButton = nullptr;
    ZahtevReklame* zahtevReklame = nullptr;

    void OnEnable() override;
    void NewGameButtonClicked();
    void MainMenuButtonClicked();
    void ShowAds();
};

}  // namespace duel
