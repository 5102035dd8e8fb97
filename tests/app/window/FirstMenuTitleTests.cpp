// The first menu a new family sees, drawn by the real window: the loader
// steps aside on a first start and the menu's first frame already shows the
// whole title, "Face-Off", "MATH" and the four signs, just as the menu does
// when it is opened directly. The loader draws the same words at the same
// pixel size in other units, which once left the menu's copies off screen.
#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "app/SceneList.h"
#include "backend/sdl/SdlBackend.h"
#include "backend/sdl/SpriteTextures.h"
#include "engine/Engine.h"
#include "engine/scene/Scene.h"
#include "game/shared/SceneNames.h"

namespace {

constexpr int kWidth = 540, kHeight = 960;

struct Shot {
    SDL_Surface* surface = nullptr;
    ~Shot() { SDL_FreeSurface(surface); }
    const Uint8* At(int x, int y) const {
        return static_cast<const Uint8*>(surface->pixels) + y * surface->pitch + x * 4;
    }
};

class FirstMenu : public ::testing::Test {
protected:
    void SetUp() override {
        folder =
            std::filesystem::temp_directory_path() / ("faceoff-first-menu-" + std::to_string(::getpid()));
        std::filesystem::create_directories(folder);
    }
    void TearDown() override {
        std::error_code ignored;
        if (!std::getenv("KEEP_SHOT"))
            std::filesystem::remove_all(folder, ignored);
    }

    /// Starts a fresh game at `scene`, runs until "MainScene" has drawn one frame and captures it.
    std::unique_ptr<Shot> FirstMenuFrame(const std::string& scene, const std::string& name) {
        std::string error;
        auto window = backend::CreateSdlBackend({.width = kWidth, .height = kHeight}, error);
        EXPECT_NE(window, nullptr) << error;
        if (!window)
            return nullptr;
        auto dataDir = folder / name;
        std::filesystem::create_directories(dataDir);
        auto engine =
            std::make_unique<engine::Engine>(*window, engine::EngineConfig{.dataDir = dataDir.string()});
        app::RegisterScenes(*engine);
        EXPECT_TRUE(engine->LoadNow(scene));
        // The frame that loads the menu also draws it; a menu opened directly draws one frame.
        int frames = 0;
        do
            engine->Step(1.0 / 60.0);
        while (++frames < 600 && engine->ActiveScene().Name() != shared::Scenes::kMainScene);
        EXPECT_EQ(engine->ActiveScene().Name(), shared::Scenes::kMainScene);
        std::string path = (folder / (name + ".png")).string();
        EXPECT_TRUE(window->CaptureScreenshot(path, 1));
        auto shot = std::make_unique<Shot>();
        shot->surface = backend::SpriteTextures::Decode(path, error);
        EXPECT_NE(shot->surface, nullptr) << error;
        return shot->surface ? std::move(shot) : nullptr;
    }

    std::filesystem::path folder;
};

/// Pixels of the rectangle that are near white (the title's letters and the signs are white).
int WhitePixels(const Shot& s, int x0, int y0, int x1, int y1) {
    int count = 0;
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) {
            const Uint8* p = s.At(x, y);
            count += p[0] > 235 && p[1] > 235 && p[2] > 235;
        }
    return count;
}

}  // namespace

TEST_F(FirstMenu, TheTitleIsWholeOnTheFirstFrameAfterTheLoader) {
    auto afterLoader = FirstMenuFrame(shared::Scenes::kLoader, "after-loader");
    auto direct = FirstMenuFrame(shared::Scenes::kMainScene, "direct");
    ASSERT_TRUE(afterLoader && direct);
    ASSERT_EQ(afterLoader->surface->w, kWidth);

    // "Face-Off" (white letters), then each sign's white glyph inside its bubble.
    struct Area {
        const char* what;
        int x0, y0, x1, y1;
    };
    const Area areas[] = {{"Face-Off", 120, 95, 420, 170},
                          {"plus", 110, 275, 160, 325},
                          {"minus", 200, 275, 250, 325},
                          {"times", 290, 275, 340, 325},
                          {"divided by", 380, 275, 430, 325}};
    for (const Area& a : areas) {
        int seen = WhitePixels(*afterLoader, a.x0, a.y0, a.x1, a.y1);
        EXPECT_GT(seen, 40) << a.what << " after the loader";
        EXPECT_NEAR(seen, WhitePixels(*direct, a.x0, a.y0, a.x1, a.y1), 10) << a.what;
    }
    // The whole title region, "MATH" included, as the directly opened menu draws it.
    long differing = 0;
    for (int y = 80; y < 350; ++y)
        for (int x = 0; x < kWidth; ++x) {
            const Uint8 *p = afterLoader->At(x, y), *q = direct->At(x, y);
            differing += std::abs(p[0] - q[0]) + std::abs(p[1] - q[1]) + std::abs(p[2] - q[2]) > 30;
        }
    EXPECT_LT(differing, 200) << "pixels of the title region unlike the menu opened directly";
}
