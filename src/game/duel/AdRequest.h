// Asks the ad orchestration object, when the scene has one, for an ad at the
// duel's "gameOver" location. The controller's release test and a dialog button
// can both react to the same tap on Restart or Main menu; the request is sent at
// most once per frame, so one tap never asks for two ads.
#pragma once

#include "engine/scene/Component.h"

namespace duel {

class AdRequest : public engine::Component {
public:
    /// Sends "PrikaziReklamu" with "gameOver" to "Komunikacija" through the shared road
    /// (`shared::AskKomunikacija`); one log line when nothing answers it.
    void Send();

    /// The same request without a scene-side guard.
    static void SendNow();
    /// Through `request` when the scene has one, else straight out.
    static void Request(AdRequest* request);

private:
    long lastFrame = -1;
};

}  // namespace duel
