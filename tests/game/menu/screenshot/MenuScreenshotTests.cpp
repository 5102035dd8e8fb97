// Pictures of the menu drawn by the SDL front end, for a person to look at:
// the entry dialog and the options card on every window shape from a 3:4
// tablet to a 9:21 phone and on landscape screens, in English and Arabic. It
// runs only when $FACEOFF_MENU_SCREENSHOTS names the folder for the pictures,
// and needs a display (xvfb-run); otherwise it skips. $FACEOFF_MENU_SHAPE
// (such as "1280x720") takes only that shape, for a display that opens few
// windows.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "backend/sdl/SdlBackend.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "game/menu/EntryDialog.h"
#include "game/menu/MainSceneBuilder.h"
#include "game/menu/MainSceneNames.h"
#include "game/shared/SceneNames.h"

namespace {

std::string Folder() {
    const char* env = std::getenv("FACEOFF_MENU_SCREENSHOTS");
    return env ? env : "";
}

bool Wanted(const std::string& shape) {
    const char* only = std::getenv("FACEOFF_MENU_SHAPE");
    return !only || shape == only;
}

void Steps(engine::Engine& e, int frames) {
    for (int i = 0; i < frames; ++i)
        e.Step(1.0 / 60.0);
}

}  // namespace

TEST(MenuScreenshots, EveryShapeInEnglishAndArabic) {
    struct Shape {
        int w, h;
    };
    const Shape shapes[] = {{540, 960}, {540, 1200}, {540, 1260}, {768, 1024}, {1280, 720}, {2400, 1080}};
    if (Folder().empty())
        GTEST_SKIP() << "set FACEOFF_MENU_SCREENSHOTS to a folder to take the pictures";
    std::filesystem::create_directories(Folder());
    for (const char* language : {"Engleski", "Arapski"}) {
        for (const Shape& s : shapes) {
            std::string size = std::to_string(s.w) + "x" + std::to_string(s.h);
            if (!Wanted(size))
                continue;
            std::string error;
            auto backend = backend::CreateSdlBackend({.width = s.w, .height = s.h}, error);
            if (!backend)
                GTEST_SKIP() << "no display: " << error;
            engine::Engine e(*backend, {.seed = 7});
            e.RegisterScene(shared::Scenes::kMainScene, shared::Scenes::kMainSceneIndex,
                            [](engine::Scene& scene) { menu::BuildMainScene(scene); });
            e.Prefs().SetString("jezik", language);
            std::string name = Folder() + "/menu-" + size + "-" + language;
            auto shot = [&](const std::string& state) {
                EXPECT_TRUE(engine::Screen::CaptureScreenshot(name + "-" + state + ".png")) << state;
            };

            ASSERT_TRUE(e.LoadNow(shared::Scenes::kMainScene));
            Steps(e, 30);
            shot("1-entry");
            auto* entry =
                e.ActiveScene().FindAny(menu::names::kEntryDialog)->GetComponent<menu::EntryDialog>();
            entry->PlayButtonClicked();
            Steps(e, 30);
            shot("2-options");
        }
    }
}
