// Moves through the duel as a player would, for the tests that walk every
// scene: after the count-down, tap the right answer ten times, then wait for
// the win sequence to hand over to the game-over dialog.
#pragma once

#include <string>

#include "game/duel/ManagerFruit.h"
#include "support/SceneFixture.h"

namespace support {

/// Wins the duel just loaded; true when the game-over dialog is on show.
inline bool WinDuel(backend::HeadlessDriver& d) {
    d.Advance(4.8f);
    for (int i = 0; i < 10; ++i) {
        auto* m = d.Find("ManagerFruit")->GetComponent<duel::ManagerFruit>();
        if (!d.Tap("DugmeRez" + std::to_string(m->pozGenerisanogResenja)))
            return false;
        d.Advance(0.6f);
    }
    d.Advance(4.2f);
    return d.IsShown("GameOverDialog");
}

}  // namespace support
