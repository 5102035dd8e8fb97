// Pictures of the duel drawn by the SDL front end, for a person to look at:
// the count-down, a question, the pause dialog, the win and the game-over
// dialog, on every window shape from a 3:4 tablet to a 9:21 phone and on
// landscape screens, in English and Arabic. It runs only when
// $FACEOFF_DUEL_SCREENSHOTS names the folder for the pictures, and needs a
// display (xvfb-run); otherwise it skips. $FACEOFF_DUEL_SHAPE (such as
// "1280x720") takes only that shape, for a display that opens few windows.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "backend/sdl/SdlBackend.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "game/duel/GamePlaySceneBuilder.h"
#include "game/duel/ManagerFruit.h"
#include "game/shared/SceneNames.h"

namespace {

std::string Folder() {
    const char* env = std::getenv("FACEOFF_DUEL_SCREENSHOTS");
    return env ? env : "";
}

bool Wanted(const std::string& shape) {
    const char* only = std::getenv("FACEOFF_DUEL_SHAPE");
    return !only || shape == only;
}

void Steps(engine::Engine& e, int frames) {
    for (int i = 0; i < frames; ++i)
        e.Step(1.0 / 60.0);
}

}  // namespace

TEST(DuelScreenshots, EveryShapeInEnglishAndArabic) {
    struct Shape {
        int w, h;
    };
    const Shape shapes[] = {{540, 960}, {540, 1200}, {540, 1260}, {768, 1024}, {1280, 720}, {2400, 1080}};
    if (Folder().empty())
        GTEST_SKIP() << "set FACEOFF_DUEL_SCREENSHOTS to a folder to take the pictures";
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
            e.RegisterScene(shared::Scenes::kGamePlayScene, shared::Scenes::kGamePlaySceneIndex,
                            duel::BuildGamePlayScene);
            e.RegisterScene(shared::Scenes::kMainScene, shared::Scenes::kMainSceneIndex,
                            [](engine::Scene&) {});
            e.Prefs().SetString("jezik", language);
            std::string name = Folder() + "/duel-" + size + "-" + language;
            auto shot = [&](const std::string& state) {
                EXPECT_TRUE(engine::Screen::CaptureScreenshot(name + "-" + state + ".png")) << state;
            };

            ASSERT_TRUE(e.LoadNow(shared::Scenes::kGamePlayScene));
            auto* m = e.ActiveScene().FindAny("ManagerFruit")->GetComponent<duel::ManagerFruit>();
            Steps(e, 90);
            shot("1-countdown");
            Steps(e, 240);
            shot("2-question");
            m->pauseDialog->SetActive(true);
            Steps(e, 30);
            shot("3-pause");
            m->pauseDialog->SetActive(false);
            // The bottom player's tenth point: the win, then the game-over dialog.
            m->brojPoenaDole = 10;
            m->ScoreDole->text = "10";
            m->StartCoroutine(m->PobedioDole());
            Steps(e, 60);
            shot("4-win");
            Steps(e, 240);
            shot("5-game-over");
        }
    }
}
