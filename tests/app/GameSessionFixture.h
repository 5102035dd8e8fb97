// A whole game as it sets itself up, for sessions that read what the ad
// networks and analytics see: the build's scenes, the long-lived services on
// the simulated ad networks with no latency, and helpers that let the
// Firebase and network threads finish between frames.
#pragma once

#include <optional>

#include "ads/AdsManager.h"
#include "ads/Komunikacija.h"
#include "ads/loader/FakeLoader.h"
#include "ads/loader/LoaderNames.h"
#include "app/Services.h"
#include "common/Settings.h"
#include "engine/platform/MainThreadDispatcher.h"
#include "services/FirebaseCustomController.h"
#include "services/ServiceHooks.h"
#include "services/consent/GDPRController.h"
#include "services/firebase/App.h"
#include "support/SceneFixture.h"

namespace app_test {

class GameSession : public support::SceneTest {
protected:
    void SetUp() override {
        ads::loader::FakeLoader::firstTime = true;
        ads::Komunikacija::ResetStatics();
        services::FirebaseCustomController::ResetStatics();
        support::SceneTest::SetUp();
    }
    void TearDown() override {
        // As the game ends: the network threads stop before the engine's objects go, and the
        // networks themselves after them, so the next test in this process starts with none.
        app::StopServiceThreads();
        support::SceneTest::TearDown();
        app::StopServices();
        engine::MainThreadDispatcher::Clear();
        services::ServiceHooks::Reset();
        services::FirebaseCustomController::ResetStatics();
        ads::Komunikacija::ResetStatics();
        common::Settings::Set(nlohmann::json::object());
    }

    /// The settings given, an instant network, a returning player of `age` (none: no age stored), and the
    /// services.
    void StartGame(nlohmann::json settings, std::optional<int> age) {
        settings["simulatedAdNetwork"] = {{"latencySeconds", 0}, {"fillRate", 1.0}};
        common::Settings::Set(std::move(settings));
        if (age)
            d().Prefs().SetInt(consent::GDPRController::userAgePrefsKey, *age);
        d().Prefs().SetString(ads::loader::kCheckFirstSession, "aaa");
        app::StartServices(d().Engine());
    }

    /// A family's first start: the settings given, an instant network, nothing stored, and the services.
    void StartFirstGame(nlohmann::json settings) {
        settings["simulatedAdNetwork"]["latencySeconds"] = 0;
        settings["simulatedAdNetwork"]["fillRate"] = 1.0;
        common::Settings::Set(std::move(settings));
        app::StartServices(d().Engine());
    }

    /// Lets the Firebase and network threads finish, with frames between.
    void Settle(int frames = 4) {
        for (int i = 0; i < frames; ++i) {
            if (auto* app = firebase::App::Get())
                app->WaitIdle();
            app::AdNetworks()->Network().WaitIdle();
            d().Step();
        }
    }
    static bool Loaded(const std::optional<ads::GameAdInfo>& placement) {
        auto* manager = ads::AdsManager::Instance.load();
        auto* unit = placement && manager ? manager->Unit(placement->adUnitID) : nullptr;
        return unit && unit->IsAdLoaded();
    }
    ads::sdk::TestAdOverlay& Overlay() { return app::AdNetworks()->Overlay(); }
};

}  // namespace app_test
