// A headless game with the build's scenes, a fresh preference store and a
// fresh shared settings record for every test, and stand-ins for the scenes
// the menu opens when this build does not have them yet.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/SceneList.h"
#include "backend/headless/HeadlessDriver.h"
#include "common/Settings.h"
#include "engine/Scene.h"
#include "game/duel/Constants.h"
#include "game/duel/GameSettings.h"

namespace menutest {

inline void RegisterWithStandIns(engine::Engine& e) {
    app::RegisterScenes(e);
    auto names = e.SceneNames();
    auto has = [&](const char* n) { return std::find(names.begin(), names.end(), n) != names.end(); };
    if (!has("GamePlayScene"))
        e.RegisterScene("GamePlayScene", 3, [](engine::Scene& s) { s.CreateObject("StandInDuel"); });
    if (!has("Tutorial"))
        e.RegisterScene("Tutorial", 4, [](engine::Scene& s) { s.CreateObject("StandInTutorial"); });
}

class MenuTest : public ::testing::Test {
protected:
    void SetUp() override { Start(1080, 1920); }

    /// `resourceRoots`: extra asset folders searched before the built-in ones.
    void Start(int width, int height, std::vector<std::string> resourceRoots = {}) {
        driver.reset();
        duel::GameSettings::Shared().ResetSettings();
        duel::Constants::sceneToLoadAfterTutorial = "MainScene";
        common::Settings::Set({{"store", {{"privacyPolicyUrl", "https://example.org/privacy"}}}});
        driver = std::make_unique<backend::HeadlessDriver>(
            backend::DriverOptions{.width = width,
                                   .height = height,
                                   .registerScenes = RegisterWithStandIns,
                                   .resourceRoots = std::move(resourceRoots)});
        duel::GameSettings::Shared().LoadSettings();
    }

    backend::HeadlessDriver& d() { return *driver; }
    duel::GameSettings& settings() { return duel::GameSettings::Shared(); }

    std::unique_ptr<backend::HeadlessDriver> driver;
};

}  // namespace menutest
