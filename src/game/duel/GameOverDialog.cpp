/*
 * Shows the result from each player's own side, then leaves for a new duel or the main menu, both
 * through AdThenScene.
 */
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

void GameOverDialog::ShowOutcome(int winner, int pointsBottom, int pointsTop) {
    for (int i = 0; i < 2; ++i) {
        bool won = winner == i + 1;
        auto idx = static_cast<std::size_t>(i);
        if (youWon[idx])
            youWon[idx]->SetActive(won);
        // Against the computer this line stays hidden on both sides; computerWon takes its place
        // when winner is 2.
        if (friendWon[idx])
            friendWon[idx]->SetActive(!won && !againstComputer);
        // With 10 points at the bottom and 7 at the top, the bottom label reads "10 : 7" and the
        // top one "7 : 10".
        int mine = i == 0 ? pointsBottom : pointsTop, theirs = i == 0 ? pointsTop : pointsBottom;
        if (result[idx])
            result[idx]->text = std::to_string(mine) + " : " + std::to_string(theirs);
    }
    if (computerWon)
        computerWon->SetActive(againstComputer && winner == 2);
}

void GameOverDialog::NewGameButtonClicked() {
    AdThenScene(shared::Scenes::kGamePlayScene);
}

void GameOverDialog::MainMenuButtonClicked() {
    AdThenScene(shared::Scenes::kMainScene);
}

}  // namespace duel
