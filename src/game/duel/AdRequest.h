// Asks the ad orchestration object, when the scene has one, for an ad at the
// duel's "gameOver" location. The controller's release test and a dialog button
// can both react to the same tap on Restart or Main menu; the request is sent at
// most once per frame, so one tap never asks for two ads.
#pragma once

#include "engine/scene/Component.h"

namespace duel {

class ZahtevReklame : public engine::Component {
public:
    /// Sends "PrikaziReklamu" with "gameOver" to "Komunikacija"; nothing when it is absent.
    void Posalji();
    /// Requests actually sent (not counting repeats in the same frame).
    int Poslato() const { return poslato; }

    /// The same request without a scene-side guard.
    static void PosaljiOdmah();
    /// Through `zahtev` when the scene has one, else straight out.
    static void Zatrazi(ZahtevReklame* zahtev);

private:
    long poslednjiFrejm = -1;
    int poslato = 0;
};

}  // namespace duel
