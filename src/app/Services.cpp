// The services every scene relies on. Until the ad orchestration component
// exists, a keeper does its part of the settings' life: the shared settings record is loaded once per run and
// saved whenever the application goes to the background.
#include "app/Services.h"

#include "ads/AdPlacementSettings.h"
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
    return nullptr;
}

void StartServices(engine::Engine& engine) {
    engine.LongLived().CreateObject("SettingsKeeper")->AddComponent<SettingsKeeper>();
    // The sound manager applies the stored sound switch whichever scene starts first.
    menu::CreateSoundManager(engine.LongLived());
    // Remote configuration, analytics and earnings.
    StartFirebaseServices(engine);
}

}  // namespace app
