// The older menus' tests: the shared scene fixture on a data folder that
// outlives a restart, with the once-per-run flags of the menus set back to a
// fresh process for every run, so several runs of the app can be played.
#pragma once

#include <filesystem>

#include "game/menu/PozadinskiZvuk.h"
#include "game/menu/PrviMeni.h"
#include "game/menu/PrviSkripta.h"
#include "support/SceneFixture.h"

namespace menutest {

class LegacyMenuTest : public support::SceneTest {
protected:
    void SetUp() override {
        dir = std::filesystem::temp_directory_path() /
              ("faceoff-legacy-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        Launch();
    }
    void TearDown() override {
        driver.reset();
        std::filesystem::remove_all(dir);
    }
    /// Starts the app on this test's data folder as a new process would.
    void Launch() {
        if (driver)
            d().Prefs().Save();
        driver.reset();
        menu::PrviSkripta::prviput = true;
        menu::PrviMeni::prviPut = true;
        menu::PrviMeni::sound = true;
        menu::PozadinskiZvuk::kept = nullptr;
        shared::Constants::sceneToLoadAfterTutorial = shared::Scenes::kMainScene;
        common::Settings::Set({{"store", {{"privacyPolicyUrl", "https://example.org/privacy"}}}});
        driver = std::make_unique<backend::HeadlessDriver>(backend::DriverOptions{
            .dataDir = dir.string(), .seed = seed, .registerScenes = support::RegisterBuildWithStandIns});
        settings().LoadSettings();
    }

    std::filesystem::path dir;
};

}  // namespace menutest
