// Builds the duel's two dialogs, hidden: pause (Continue, Restart, Main menu)
// and game over (New game, Main menu). Each covers the whole screen with a
// shade that catches taps, so the answer buttons cannot be hit under it.
#pragma once

#include "engine/GameObject.h"
#include "engine/Scene.h"

namespace duel {

class ZahtevReklame;

struct DuelDijalozi {
    engine::GameObject* pauza = nullptr;
    engine::GameObject* kraj = nullptr;
};

DuelDijalozi NapraviDijaloge(engine::Scene& s, engine::GameObject* pauseButton, ZahtevReklame* zahtev);

}  // namespace duel
