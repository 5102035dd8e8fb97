// The pause dialog of the duel: Continue, Restart and Main menu. Shown by the
// duel controller; while it is up the scene's pause button is hidden. Pausing
// stops nothing: the dialog only covers the answer buttons.
#pragma once

#include "game/duel/DuelDialog.h"

namespace duel {

class PauseDialog : public DuelDialog {
public:
    void ContinueButtonClicked();
    void RestartButtonClicked();
    void MainMenuButtonClicked();
};

}  // namespace duel
