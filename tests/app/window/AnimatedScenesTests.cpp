// The animated scenes in a real window, where frames draw and show only the
// part that changed: the loader's bouncing signs, the tutorials' sliding
// panels and pulsing pictures, practice and the older menu's sparkles. At the
// first frame, after half a second, a second and two, the window shows what
// it shows when every frame is drawn whole; the menu and the duel too.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "app/SceneList.h"
#include "backend/sdl/SdlBackend.h"
#include "engine/Engine.h"
#include "game/shared/SceneNames.h"
#include "support/WindowPixels.h"

namespace {

TEST(AnimatedScenes, TheWindowShowsWhatDrawingEveryFrameWholeShows) {
    auto folder = std::filesystem::temp_directory_path() / ("faceoff-animated-" + std::to_string(::getpid()));
    const std::vector<int> looks = {1, 30, 60, 120};
    namespace names = shared::Scenes;
    for (const char* scene : {names::kLoader, names::kTutorial, names::kMatchingTutorial, names::kPractice,
                              names::kLegacyMenu, names::kMainScene, names::kGamePlayScene}) {
        SCOPED_TRACE(scene);
        auto start = [&](engine::Engine& engine) {
            app::RegisterScenes(engine);
            EXPECT_TRUE(engine.LoadNow(scene));
        };
        auto play = [&](const backend::SdlOptions& options, const char* name) {
            auto data = folder / scene / name;
            std::filesystem::create_directories(data);
            return support::PlayInWindow(options, {.dataDir = data.string(), .seed = 1}, start, nullptr, 120,
                                         looks);
        };
        support::WindowRun whole = play(support::WholeFrames(), "whole");
        support::WindowRun part = play({}, "part");
        if (!part.inPart)
            GTEST_SKIP() << "this display swaps whole frames";
        ASSERT_EQ(whole.looks.size(), looks.size());
        ASSERT_EQ(part.looks.size(), looks.size());
        for (std::size_t i = 0; i < looks.size(); ++i)
            EXPECT_EQ(support::Differences(whole.looks[i], part.looks[i], part.width), "")
                << "frame " << looks[i];
    }
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
}

}  // namespace
