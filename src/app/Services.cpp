// The services every scene relies on. Until the ad orchestration component
// exists, a keeper does its part of the settings' life: the shared settings record is loaded once per run and
// saved whenever the application goes to the background.
#include "app/Services.h"

#include <memory>

#include "ads/AdPlacementSettings.h"
#include "ads/AdsManager.h"
#include "ads/TestAdOnStart.h"
#include "ads/sdk/SimulatedAdNetworks.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "game/menu/SoundManager.h"
#include "game/shared/GameSettingsOwner.h"
#include "services/EventLoggingController.h"
#include "services/FirebaseCustomController.h"
#include "services/UserEarningsController.h"
#include "services/firebase/App.h"

namespace app {
namespace {
// The run's ad networks outlive the engine's objects, whose ad units use them.
std::unique_ptr<ads::sdk::SimulatedAdNetworks> adNetworks;

class SettingsKeeper : public engine::Component {
public:
    void Awake() override { shared::SharedGameSettings().LoadSettings(); }
    void OnApplicationPause(bool paused) override {
        if (paused)
            shared::SharedGameSettings().SaveSettings();
    }
};

// The Firebase stand-in lives as long as the long-lived objects; its
// background threads stop and join when they go.
class FirebaseHost : public engine::Component {
public:
    void OnDestroy() override { firebase::App::Destroy(); }
};

// The ad manager connects its start with services::ServiceHooks::SetAdsStarter;
// until it does, "RUN FIREBASE" is followed by a line saying the networks stay off.
void StartFirebaseServices(engine::Engine& engine) {
    firebase::App::Create(firebase::AppOptionsFromSettings(engine.DataDir()));
    auto& scene = engine.LongLived();
    scene.CreateObject("FirebaseHost")->AddComponent<FirebaseHost>();
    scene.CreateObject("EventLoggingController")->AddComponent<services::EventLoggingController>();
    scene.CreateObject("UserEarningsController")->AddComponent<services::UserEarningsController>();
    auto* remote =
        scene.CreateObject("FirebaseCustomController")->AddComponent<services::FirebaseCustomController>();
    remote->adsPlacaments = {&ads::AdPlacementSettings::Asset("AdPlacements/InterstitialStart"),
                             &ads::AdPlacementSettings::Asset("AdPlacements/InterstitialEnd"),
                             &ads::AdPlacementSettings::Asset("AdPlacements/AppOpenResume")};
}
}  // namespace

ads::sdk::ConsentModule* ConsentModule() {
    return adNetworks ? &adNetworks->Consent() : nullptr;
}

void StartServices(engine::Engine& engine) {
    engine.LongLived().CreateObject("SettingsKeeper")->AddComponent<SettingsKeeper>();
    // The sound manager applies the stored sound switch whichever scene starts first.
    menu::CreateSoundManager(engine.LongLived());
    // Remote configuration, analytics and earnings.
    StartFirebaseServices(engine);

    // The desktop's ad networks: simulated, with their test ads drawn above every scene.
    auto settings = ads::sdk::SimulatedNetworkSettings::FromSettings();
    adNetworks.reset();
    adNetworks = std::make_unique<ads::sdk::SimulatedAdNetworks>(settings, engine.DataDir());
    adNetworks->AttachTo(&engine);
    auto* adsObject = engine.LongLived().CreateObject("AdsManager");
    adsObject->AddComponent<ads::AdsManager>()->networks = &adNetworks->Networks();
    if (!settings.showOnStart.empty()) {
        auto* dev = adsObject->AddComponent<ads::TestAdOnStart>();
        dev->networks = &adNetworks->Networks();
        dev->kind = settings.showOnStart;
    }
}

}  // namespace app
