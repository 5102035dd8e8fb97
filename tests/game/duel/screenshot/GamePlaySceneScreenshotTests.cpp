// Pictures of the duel drawn by the SDL front end, for a person to look at:
// the count-down, a question, the pause dialog, the win and the game-over
// dialog, on every window shape from a 3:4 tablet to a 9:21 phone and on
// landscape screens, in English and Arabic. It runs only when
// $FACEOFF_DUEL_SCREENSHOTS names the folder for the pictures, and needs a
// display (xvfb-run); otherwise it skips. $FACEOFF_DUEL_SHAPE (such as
// "1280x720") takes only that shape.
#include <gtest/gtest.h>

#include "engine/scene/GameObject.h"
#include "game/duel/GamePlaySceneBuilder.h"
#include "game/duel/ManagerFruit.h"
#include "game/shared/SceneNames.h"
#include "support/PictureRun.h"

TEST(DuelScreenshots, EveryShapeInEnglishAndArabic) {
    std::string skipped = support::TakePictures(
        "duel", {"Engleski", "Arapski"}, [](engine::Engine& e, const std::string& prefix) {
            e.RegisterScene(shared::Scenes::kGamePlayScene, shared::Scenes::kGamePlaySceneIndex,
                            duel::BuildGamePlayScene);
            e.RegisterScene(shared::Scenes::kMainScene, shared::Scenes::kMainSceneIndex,
                            [](engine::Scene&) {});
            ASSERT_TRUE(e.LoadNow(shared::Scenes::kGamePlayScene));
            auto* m = e.ActiveScene().FindAny("ManagerFruit")->GetComponent<duel::ManagerFruit>();
            support::StepFrames(e, 90);
            support::SavePicture(prefix, "1-countdown");
            support::StepFrames(e, 240);
            support::SavePicture(prefix, "2-question");
            m->pauseDialog->SetActive(true);
            support::StepFrames(e, 30);
            support::SavePicture(prefix, "3-pause");
            m->pauseDialog->SetActive(false);
            // The bottom player's tenth point: the win, then the game-over dialog.
            m->brojPoenaDole = 10;
            m->ScoreDole->text = "10";
            m->StartCoroutine(m->PobedioDole());
            support::StepFrames(e, 60);
            support::SavePicture(prefix, "4-win");
            support::StepFrames(e, 240);
            support::SavePicture(prefix, "5-game-over");
        });
    if (!skipped.empty())
        GTEST_SKIP() << skipped;
}
