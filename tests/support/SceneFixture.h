// The headless fixture scene tests share: the build's scenes (with a stand-in
// for each scene of the build list this build does not have yet, so a scene
// that opens another can be tested alone), a fresh engine, preference store
// and settings record for every test, and the reading helpers a player's eye
// needs. Tests tap objects by name, advance exact time and read labels, shown
// objects, colours, the current scene and what is stored, all through `d()`.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "backend/headless/HeadlessDriver.h"
#include "common/NetworkSettings.h"
#include "common/Settings.h"
#include "engine/scene/Scene.h"
#include "game/shared/Constants.h"
#include "game/shared/GameSettingsOwner.h"
#include "game/shared/PrefKeys.h"
#include "game/shared/SceneNames.h"
#include "localization/LocalizationKeys.h"

namespace support {

/// Name of the one object a stand-in scene holds: "StandIn" and the scene's name.
inline std::string StandInName(const std::string& scene) {
    return "StandIn" + scene;
}

/// The scenes this test program has: a game module's program registers its own
/// module's scenes (a TestScenes.cpp in its folder), so that it links that module
/// alone; a program linked with the whole game registers every scene of the build
/// (tests/support/BuildScenes.cpp).
void RegisterProgramScenes(engine::Engine& e);

/// The program's scenes, and a stand-in with one named object for every scene of the build it lacks.
inline void RegisterBuildWithStandIns(engine::Engine& e) {
    RegisterProgramScenes(e);
    auto names = e.SceneNames();
    for (const auto& entry : shared::Scenes::kBuildList) {
        if (std::find(names.begin(), names.end(), entry.name) != names.end())
            continue;
        std::string name = entry.name;
        e.RegisterScene(name, entry.buildIndex,
                        [name](engine::Scene& s) { s.CreateObject(StandInName(name)); });
    }
}

class SceneTest : public ::testing::Test {
protected:
    void SetUp() override { Start(1080, 1920); }
    void TearDown() override {
        driver.reset();
        if (!tablesRoot.empty()) {
            std::error_code ec;
            std::filesystem::remove_all(tablesRoot, ec);
        }
    }

    /// Starts over with game-text tables of the test's own (name, file content) searched first.
    void StartWithTables(const std::vector<std::pair<std::string, std::string>>& tables, int width = 1080,
                         int height = 1920) {
        tablesRoot = std::filesystem::temp_directory_path() /
                     ("faceoff-tables-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
                      "-" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(tablesRoot / "Lokalizacija");
        for (auto& [name, text] : tables)
            std::ofstream(tablesRoot / "Lokalizacija" / name, std::ios::binary) << text;
        Start(width, height, {tablesRoot.string()});
    }

    /// A fresh game on a screen of `width` x `height` pixels. `resourceRoots`: extra asset
    /// folders searched before the built-in ones.
    void Start(int width, int height, std::vector<std::string> resourceRoots = {}) {
        driver.reset();
        shared::Constants::sceneToLoadAfterTutorial = shared::Scenes::kMainScene;
        common::Settings::Set({{"store", {{"privacyPolicyUrl", "https://example.org/privacy"}}}});
        // A test never starts the machine's own network settings program.
        common::NetworkSettings::UsePrograms(std::vector<common::SettingsProgram>{});
        driver = std::make_unique<backend::HeadlessDriver>(
            backend::DriverOptions{.seed = seed,
                                   .width = width,
                                   .height = height,
                                   .registerScenes = RegisterBuildWithStandIns,
                                   .resourceRoots = std::move(resourceRoots)});
        // What the long-lived services do when the first scene starts.
        settings().LoadSettings();
    }

    /// Loads `scene`, in `language` (a table name such as "Ruski") when one is given.
    bool Open(const std::string& scene, const std::string& language = "") {
        if (!language.empty())
            d().Prefs().SetString(localization::kLanguageKey, language);
        return d().LoadScene(scene);
    }

    backend::HeadlessDriver& d() { return *driver; }
    /// This test's own settings record, the one the scenes are handed.
    shared::GameSettings& settings() { return shared::SharedGameSettings(driver->Engine()); }

    /// Seed of the engine's random source; a test may change it before calling Start.
    std::uint64_t seed = 1;
    std::unique_ptr<backend::HeadlessDriver> driver;
    std::filesystem::path tablesRoot;
};

}  // namespace support
