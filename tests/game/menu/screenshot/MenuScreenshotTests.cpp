// Pictures of the menu drawn by the SDL front end, for a person to look at:
// the entry dialog and the options card on every window shape from a 3:4
// tablet to a 9:21 phone and on landscape screens, in English and Arabic. It
// runs only when $FACEOFF_MENU_SCREENSHOTS names the folder for the pictures,
// and needs a display (xvfb-run); otherwise it skips. $FACEOFF_MENU_SHAPE
// (such as "1280x720") takes only that shape.
#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "game/menu/EntryDialog.h"
#include "game/menu/MainSceneBuilder.h"
#include "game/menu/MainSceneNames.h"
#include "game/shared/SceneNames.h"
#include "support/PictureRun.h"

TEST(MenuScreenshots, EveryShapeInEnglishAndArabic) {
    std::string skipped = support::TakePictures(
        "menu", {"Engleski", "Arapski"}, [](engine::Engine& e, const std::string& prefix) {
            e.RegisterScene(shared::Scenes::kMainScene, shared::Scenes::kMainSceneIndex,
                            [](engine::Scene& scene) { menu::BuildMainScene(scene); });
            ASSERT_TRUE(e.LoadNow(shared::Scenes::kMainScene));
            support::StepFrames(e, 30);
            support::SavePicture(prefix, "1-entry");
            e.ActiveScene()
                .FindAny(menu::names::kEntryDialog)
                ->GetComponent<menu::EntryDialog>()
                ->PlayButtonClicked();
            support::StepFrames(e, 30);
            support::SavePicture(prefix, "2-options");
        });
    if (!skipped.empty())
        GTEST_SKIP() << skipped;
}
