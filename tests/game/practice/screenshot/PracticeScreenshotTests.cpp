// Pictures of the practice drawn by the SDL front end, for a person to look at:
// a deal while it places, a whole deal, the deal after a correct tap and the
// last deal with nine dots filled, on every window shape, with the instruction
// in the default language. It runs only when $FACEOFF_PRACTICE_SCREENSHOTS names the folder
// for the pictures, and needs a display (xvfb-run); otherwise it skips.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "backend/sdl/SdlBackend.h"
#include "engine/Engine.h"
#include "engine/scene/GameObject.h"
#include "game/practice/PracticeSceneBuilder.h"
#include "game/practice/PracticeSkripta.h"
#include "game/shared/SceneNames.h"

namespace {

std::string Folder() {
    const char* env = std::getenv("FACEOFF_PRACTICE_SCREENSHOTS");
    return env ? env : "";
}

void Steps(engine::Engine& e, int frames) {
    for (int i = 0; i < frames; ++i)
        e.Step(1.0 / 60.0);
}

}  // namespace

TEST(PracticeScreenshots, EveryShape) {
    struct Shape {
        int w, h;
    };
    const Shape shapes[] = {{540, 960}, {540, 1200}, {540, 1260}, {768, 1024}, {1280, 720}};
    if (Folder().empty())
        GTEST_SKIP() << "set FACEOFF_PRACTICE_SCREENSHOTS to a folder to take the pictures";
    std::filesystem::create_directories(Folder());
    for (const Shape& s : shapes) {
        std::string error;
        auto backend = backend::CreateSdlBackend({.width = s.w, .height = s.h}, error);
        if (!backend)
            GTEST_SKIP() << "no display: " << error;
        engine::Engine e(*backend, {.seed = 5});
        e.RegisterScene(shared::Scenes::kPractice, shared::Scenes::kPracticeIndex,
                        practice::BuildPracticeScene);
        e.RegisterScene(shared::Scenes::kMainScene, shared::Scenes::kMainSceneIndex, [](engine::Scene&) {});
        std::string name = Folder() + "/practice-" + std::to_string(s.w) + "x" + std::to_string(s.h);
        auto shot = [&](const std::string& state) {
            EXPECT_TRUE(engine::Screen::CaptureScreenshot(name + "-" + state + ".png")) << state;
        };

        ASSERT_TRUE(e.LoadNow(shared::Scenes::kPractice));
        auto* practiceScript =
            e.ActiveScene().FindAny("PracticeSkripta")->GetComponent<practice::PracticeSkripta>();
        Steps(e, 6);
        shot("1-placing");
        Steps(e, 30);
        shot("2-deal");
        // As a correct tap does: one more point and a new deal.
        for (int point = 1; point <= 9; ++point) {
            practiceScript->brojPoenaDole = point;
            practiceScript->StartCoroutine(practiceScript->PostaviVocke());
            Steps(e, 30);
            if (point == 1)
                shot("3-after-a-point");
        }
        shot("4-nine-points");
    }
}
