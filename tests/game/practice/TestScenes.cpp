// The practice module's test program has its three scenes (the tutorial, the
// matching tutorial and practice); every other scene of the build is a
// stand-in (support/SceneFixture.h).
#include "game/practice/MatchingTutorialSceneBuilder.h"
#include "game/practice/PracticeSceneBuilder.h"
#include "game/practice/TutorialSceneBuilder.h"
#include "game/shared/SceneNames.h"
#include "support/SceneFixture.h"

void support::RegisterProgramScenes(engine::Engine& e) {
    namespace scenes = shared::Scenes;
    e.RegisterScene(scenes::kTutorial, scenes::kTutorialIndex, practice::BuildTutorialScene);
    e.RegisterScene(scenes::kMatchingTutorial, scenes::kMatchingTutorialIndex,
                    practice::BuildMatchingTutorialScene);
    e.RegisterScene(scenes::kPractice, scenes::kPracticeIndex, practice::BuildPracticeScene);
}
