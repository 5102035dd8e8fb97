#include "app/SceneList.h"

#include "game/duel/GamePlaySceneBuilder.h"
#include "game/menu/MainSceneBuilder.h"
#include "game/practice/MatchingTutorialSceneBuilder.h"
#include "game/practice/PracticeSceneBuilder.h"
#include "game/practice/TutorialSceneBuilder.h"
#include "game/shared/SceneNames.h"
#include "game/tictactoe/TicTacToeSceneBuilder.h"

namespace app {

void RegisterScenes(engine::Engine& engine) {
    // Scenes are added here as they are built, with the build indices of the design.
    engine.RegisterScene("MainScene", 2, menu::BuildMainScene);
    engine.RegisterScene("GamePlayScene", 3, duel::BuildGamePlayScene);
    engine.RegisterScene("Tutorial", 4, practice::BuildTutorialScene);
    engine.RegisterScene(shared::Scenes::kMatchingTutorial, shared::Scenes::kMatchingTutorialIndex,
                         practice::BuildMatchingTutorialScene);
    engine.RegisterScene(shared::Scenes::kPractice, shared::Scenes::kPracticeIndex,
                         practice::BuildPracticeScene);
    engine.RegisterScene("TicTacToe", 9, tictactoe::BuildTicTacToeScene);
}

const char* FirstScene() {
    return "MainScene";
}

}  // namespace app
