#include "game/duel/AdRequest.h"

#include <string>

#include "engine/platform/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"
#include "game/shared/Komunikacija.h"

namespace duel {

void ZahtevReklame::PosaljiOdmah() {
    engine::GameObject* komunikacija = engine::GameObject::Find(shared::Komunikacija::kObject);
    if (!komunikacija)
        return;
    komunikacija->SendMessage(shared::Komunikacija::kPrikaziReklamu,
                              std::string(shared::Komunikacija::kGameOver));
}

void ZahtevReklame::Zatrazi(ZahtevReklame* zahtev) {
    if (zahtev) {
        zahtev->Posalji();
    } else {
        PosaljiOdmah();
    }
}

void ZahtevReklame::Posalji() {
    long frejm = engine::Time::FrameCount();
    if (frejm == poslednjiFrejm) {
        engine::Log::Info("ZahtevReklame: ad already requested this frame");
        return;
    }
    poslednjiFrejm = frejm;
    ++poslato;
    PosaljiOdmah();
}

}  // namespace duel
