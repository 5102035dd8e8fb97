// What the duel's two dialogs share: while shown they hide the scene's pause
// button, and each leaving button asks for an ad before it changes the scene
// (the scene change does not wait for the ad).
#pragma once

#include "engine/scene/Component.h"

namespace duel {

class AdRequest;

class DuelDialog : public engine::Component {
public:
    engine::GameObject* pauseButton = nullptr;
    /// The scene's ad request; without one the request goes straight out.
    AdRequest* adRequest = nullptr;

    void OnEnable() override;
    /// Asks "Komunikacija", when it exists, for an ad at "gameOver".
    void ShowAds();

protected:
    void AdThenScene(const char* scene);
};

}  // namespace duel
