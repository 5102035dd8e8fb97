// Pictures of the menus drawn by the SDL front end, for a person to look at:
// the entry dialog and the options card, and the older menu's two pages, on
// every window shape from a 3:4 tablet to a 9:21 phone and on landscape
// screens, in English and Arabic. It
// runs only when $FACEOFF_MENU_SCREENSHOTS names the folder for the pictures,
// and needs a display (xvfb-run); otherwise it skips. $FACEOFF_MENU_SHAPE
// (such as "1280x720") takes only that shape.
#include <gtest/gtest.h>

#include "engine/scene/GameObject.h"
#include "game/menu/EntryDialog.h"
#include "game/menu/LegacyMenuSceneBuilder.h"
#include "game/menu/MainSceneBuilder.h"
#include "game/menu/MainSceneNames.h"
#include "game/menu/PrviSkripta.h"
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

            e.RegisterScene(shared::Scenes::kLegacyMenu, shared::Scenes::kLegacyMenuIndex,
                            [](engine::Scene& scene) { menu::BuildLegacyMenuScene(scene, {}); });
            ASSERT_TRUE(e.LoadNow(shared::Scenes::kLegacyMenu));
            support::StepFrames(e, 120);
            support::SavePicture(prefix, "3-older-first-page");
            e.ActiveScene().FindAny("PrviSkripta")->GetComponent<menu::PrviSkripta>()->ShowPlayMenu();
            support::StepFrames(e, 30);
            support::SavePicture(prefix, "4-older-second-page");
        });
    if (!skipped.empty())
        GTEST_SKIP() << skipped;
}
