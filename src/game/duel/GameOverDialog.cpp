#include "game/duel/GameOverDialog.h"

#include <string>

#include "engine/input/Input.h"
#include "game/duel/DuelNames.h"
#include "game/shared/SceneNames.h"

namespace duel {

void GameOverDialog::Update() {
    if (engine::Input::GetKeyDown(engine::KeyCode::Return))
        NewGameButtonClicked();
}

void GameOverDialog::PrikaziIshod(int pobednik, int poeniDole, int poeniGore) {
    for (int i = 0; i < 2; ++i) {
        bool pobedio = pobednik == i + 1;
        auto idx = static_cast<std::size_t>(i);
        if (pobeda[idx])
            pobeda[idx]->SetActive(pobedio);
        if (poraz[idx])
            poraz[idx]->SetActive(!pobedio && !againstComputer);
        int moji = i == 0 ? poeniDole : poeniGore, njegovi = i == 0 ? poeniGore : poeniDole;
        if (rezultat[idx])
            rezultat[idx]->text = std::to_string(moji) + " : " + std::to_string(njegovi);
    }
    if (computerWon)
        computerWon->SetActive(againstComputer && pobednik == 2);
}

void GameOverDialog::NewGameButtonClicked() {
    ReklamaPaScena(shared::Scenes::kGamePlayScene);
}

void GameOverDialog::MainMenuButtonClicked() {
    ReklamaPaScena(shared::Scenes::kMainScene);
}

}  // namespace duel
