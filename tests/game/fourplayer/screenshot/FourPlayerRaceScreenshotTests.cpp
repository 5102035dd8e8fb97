// Pictures of the race drawn by the SDL front end, for a person to look at:
// the count-down, a first deal, a flight, a deal at level 0, the pause panel,
// the win banner, the end screen and the three-player board, on every window
// shape and in several languages. It runs only when $FACEOFF_RACE_SCREENSHOTS
// names the folder for the pictures (it plays in real time, about a minute and a
// half), and needs a display (xvfb-run); otherwise it skips. $FACEOFF_RACE_SHAPES
// limits it to the first N of its window shapes.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>

#include "backend/sdl/SdlBackend.h"
#include "engine/Engine.h"
#include "engine/scene/GameObject.h"
#include "game/fourplayer/FourPlayerSceneBuilder.h"
#include "game/fourplayer/ManagerFruit4Player.h"
#include "game/shared/SceneNames.h"

namespace {

struct Shot {
    int w, h;
    const char* language;
};

std::string Folder() {
    const char* env = std::getenv("FACEOFF_RACE_SCREENSHOTS");
    return env ? env : "";
}

class ShotTaker {
public:
    ShotTaker(engine::Engine& e, std::string prefix) : e(e), prefix(std::move(prefix)) {}
    void Step(int frames) {
        for (int i = 0; i < frames; ++i)
            e.Step(1.0 / 60.0);
    }
    bool RunUntil(const std::function<bool()>& condition, int maxFrames = 600) {
        for (int i = 0; i < maxFrames && !condition(); ++i)
            e.Step(1.0 / 60.0);
        return condition();
    }
    void Capture(const std::string& stage) {
        EXPECT_TRUE(engine::Screen::CaptureScreenshot(Folder() + "/" + prefix + "-" + stage + ".png"))
            << stage;
    }
    fourplayer::ManagerFruit4Player* M() {
        auto* o = e.ActiveScene().FindAny("ManagerFruit4Player");
        return o ? o->GetComponent<fourplayer::ManagerFruit4Player>() : nullptr;
    }

private:
    engine::Engine& e;
    std::string prefix;
};

}  // namespace

TEST(RaceScreenshots, EveryShapeAndSeveralLanguages) {
    const Shot shots[] = {{540, 960, "Engleski"},  {540, 1200, "Engleski"}, {540, 1260, "Ruski"},
                          {768, 1024, "Engleski"}, {1280, 720, "Engleski"}, {540, 960, "Arapski"},
                          {540, 960, "Kineski"}};
    if (Folder().empty())
        GTEST_SKIP() << "set FACEOFF_RACE_SCREENSHOTS to a folder to take the pictures";
    std::filesystem::create_directories(Folder());
    const char* shapeLimit = std::getenv("FACEOFF_RACE_SHAPES");
    int left = shapeLimit ? std::atoi(shapeLimit) : 100;
    for (const Shot& s : shots) {
        if (left-- <= 0)
            break;
        std::string error;
        auto backend = backend::CreateSdlBackend({.width = s.w, .height = s.h}, error);
        if (!backend)
            GTEST_SKIP() << "no display: " << error;
        engine::Engine e(*backend, {.seed = 3});
        e.RegisterScene(shared::Scenes::kFourPlayer, shared::Scenes::kFourPlayerIndex,
                        fourplayer::BuildFourPlayerScene);
        e.RegisterScene(shared::Scenes::kThreePlayer, shared::Scenes::kThreePlayerIndex,
                        fourplayer::BuildThreePlayerScene);
        e.RegisterScene(shared::Scenes::kMainScene, shared::Scenes::kMainSceneIndex, [](engine::Scene&) {});
        e.Prefs().SetString("jezik", s.language);
        ShotTaker sn(e, std::to_string(s.w) + "x" + std::to_string(s.h) + "-" + s.language);

        ASSERT_TRUE(e.LoadNow(shared::Scenes::kFourPlayer));
        sn.Step(150);
        sn.Capture("1-countdown");
        ASSERT_TRUE(sn.RunUntil([&] { return !sn.M()->pogodioNeko; }));
        sn.Step(30);
        sn.Capture("2-first-deal");
        // Top left scores its ninth point: the flight, then a deal at level 0.
        sn.M()->brojPoenaGore = 8;
        sn.M()->pogodioNeko = true;
        sn.M()->brojPoenaGore += 1;
        sn.M()->AnimacijaGore();
        sn.Step(6);
        sn.Capture("3-flight");
        ASSERT_TRUE(sn.RunUntil([&] { return !sn.M()->pogodioNeko; }));
        sn.Step(30);
        sn.Capture("4-level0-deal");
        sn.M()->PauzaDole->SetActive(true);
        sn.Step(2);
        sn.Capture("5-pause");
        sn.M()->PauzaDole->SetActive(false);
        sn.M()->brojPoenaDoleDesno = 10;
        sn.M()->pogodioNeko = true;
        sn.M()->AnimacijaDoleDesno();
        ASSERT_TRUE(sn.RunUntil([&] { return !sn.M()->poceo; }));
        sn.Step(50);
        sn.Capture("6-win");
        sn.Step(240);
        sn.Capture("7-end");

        ASSERT_TRUE(e.LoadNow(shared::Scenes::kThreePlayer));
        ASSERT_TRUE(sn.RunUntil([&] { return !sn.M()->pogodioNeko; }));
        sn.Step(30);
        sn.Capture("8-three-players");
    }
}
