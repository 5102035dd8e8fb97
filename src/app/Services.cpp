// The services every scene relies on, created once with whichever scene starts
// first (in a window, those the first frame does not use once it is drawn): the sound manager, remote
// configuration, analytics and earnings, the simulated ad networks, the ad manager and the ad orchestration
// "Komunikacija", which loads the shared settings record at its start and saves it whenever the application
// goes to the background. The ad code reaches the services only through the hooks connected here.
#include "app/Services.h"

#include <cstdint>
#include <functional>
#include <memory>

#include "ads/AdPlacementSettings.h"
#include "ads/AdsManager.h"
#include "ads/Komunikacija.h"
#include "ads/TestAdOnStart.h"
#include "ads/VideoReklame.h"
#include "ads/native/NativeAdSource.h"
#include "ads/native/NativeInterstitialController.h"
#include "ads/simulated/SimulatedAdNetworks.h"
#include "engine/platform/MainThreadDispatcher.h"
#include "engine/scene/Audio.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/storage/PreferenceStore.h"
#include "game/menu/SoundManager.h"
#include "game/shared/GameSettingsOwner.h"
#include "game/shared/Komunikacija.h"
#include "game/shared/PlatformFlags.h"
#include "game/shared/Sounds.h"
#include "services/EventLoggingController.h"
#include "services/FirebaseCustomController.h"
#include "services/GPlayAppReview.h"
#include "services/ServiceHooks.h"
#include "services/UserEarningsController.h"
#include "services/consent/GDPRController.h"
#include "services/consent/GrownUpGate.h"
#include "services/firebase/App.h"
#include "services/review/SimulatedReviewService.h"

namespace app {
namespace {
// The run's ad networks outlive the engine's objects, whose ad units use them.
std::unique_ptr<ads::sdk::SimulatedAdNetworks> adNetworks;
// The native ad's texts, shared by Komunikacija, the screen and the source.
ads::NativeInterstitialData nativeAdData;

// The Firebase stand-in lives as long as the long-lived objects; its
// background threads stop and join when they go. It tells analytics who the
// user is: unknown while the age question waits, a child under 13, else an
// adult; the client writes and sends nothing until it is told. The answer rests
// on the age gate and the stored age alone, so a frame in which neither moved
// (the store's change count says so) asks nothing again.
class FirebaseHost : public engine::Component {
public:
    void Update() override {
        auto* app = firebase::App::Get();
        if (!app)
            return;
        bool awaited = services::ServiceHooks::AgeAwaited();
        std::uint64_t stored = engine::PreferenceStore::Changes();
        if (looked && awaited == lookedAwaited && stored == lookedStored)
            return;
        looked = true;
        lookedAwaited = awaited;
        lookedStored = stored;
        using firebase::AnalyticsAudience;
        AnalyticsAudience who = awaited                                    ? AnalyticsAudience::Unknown
                                : services::ServiceHooks::IsUserUnderAge() ? AnalyticsAudience::Child
                                                                           : AnalyticsAudience::Adult;
        if (who != told)
            app->GetAnalytics().SetAudience(who);
        told = who;
    }
    void OnDestroy() override { firebase::App::Destroy(); }

private:
    firebase::AnalyticsAudience told = firebase::AnalyticsAudience::Unknown;
    // What the audience was last worked out from.
    bool looked = false, lookedAwaited = false;
    std::uint64_t lookedStored = 0;
};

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

ads::AdsManager::Services AdsManagerServices() {
    ads::AdsManager::Services hooks;
    hooks.userAge = [] { return consent::GDPRController::UserAge(); };
    hooks.isUserUnderAge = [] { return consent::GDPRController::IsUserUnderAge(); };
    hooks.ageAwaited = [] { return services::ServiceHooks::AgeAwaited(); };
    hooks.logRoasEvent = [](const std::string& micros, const std::string& currency,
                            const std::string& precision, const std::string& adUnitId,
                            const std::string& adapter) {
        if (auto* remote = services::FirebaseCustomController::instance)
            remote->LogRoasEvent(micros, currency, precision, adUnitId, adapter);
    };
    hooks.addNewUserEarnings = [](float amount, bool fromAds) {
        services::UserEarningsController::addNewUserEarningsEvent().Invoke(amount, fromAds);
    };
    return hooks;
}

ads::Komunikacija::Services KomunikacijaServices() {
    using Remote = services::FirebaseCustomController;
    ads::Komunikacija::Services hooks;
    hooks.showAdsOnGameOver = [] { return Remote::showAdsOnGameOver; };
    hooks.adsTimeDelay = [] { return Remote::adsTimeDelay; };
    hooks.showInterstitialFirst = [] { return Remote::showInterstitialFirst; };
    hooks.showOpenAd = [] { return Remote::showOpenAd; };
    hooks.logEvent = [](const std::string& name) {
        if (auto* gateway = services::EventLoggingController::instance)
            gateway->LogSimpleEvent(name);
    };
    hooks.now = [] { return services::ServiceHooks::Now(); };
    return hooks;
}

// The native interstitial screen (hidden until Komunikacija shows it) and
// the desktop's native-ad source, whose pictures are drawn from the data folder.
void StartNativeInterstitial(engine::Engine& engine, ads::Komunikacija& orchestration) {
    nativeAdData = {};
    engine.AddResourceRoot(engine.DataDir());
    auto& scene = engine.LongLived();
    auto* screen = scene.CreateObject("NativeInterstitial");
    screen->SetActive(false);
    screen->AddComponent<ads::NativeInterstitialController>()->dijalogData2 = &nativeAdData;
    orchestration.nativeInterstitialObject = screen;
    orchestration.interstitialData2 = &nativeAdData;

    auto* source = scene.CreateObject("NativeAdSource")->AddComponent<ads::NativeAdSource>();
    source->orchestration = &orchestration;
    source->data = &nativeAdData;
    source->screen = screen;
    source->dataDir = engine.DataDir();
    auto settings = ads::sdk::SimulatedNetworkSettings::FromSettings();
    source->settings = settings.native;
    if (settings.showOnStart == "NativeInterstitial") {
        source->settings.deliverSeconds = 0;
        source->showOnArrival = true;
    }
}

// The ad manager and the orchestration on their long-lived objects, joined to
// each other and to remote configuration's start.
void StartAds(engine::Engine& engine, ads::AdNetworks& networks) {
    auto& scene = engine.LongLived();
    auto* manager = scene.CreateObject("AdsManager")->AddComponent<ads::AdsManager>();
    manager->networks = &networks;
    manager->services = AdsManagerServices();

    auto* object = scene.CreateObject(shared::Komunikacija::kObject);
    auto* orchestration = object->AddComponent<ads::Komunikacija>();
    object->AddComponent<ads::VideoReklame>();
    orchestration->services = KomunikacijaServices();
    orchestration->adsManager = manager;
    orchestration->gameSettings = &shared::SharedGameSettings(engine);
    orchestration->interstitialStart = &ads::AdPlacementSettings::Asset("AdPlacements/InterstitialStart");
    orchestration->interstitialEnd = &ads::AdPlacementSettings::Asset("AdPlacements/InterstitialEnd");
    orchestration->appOpenResume = &ads::AdPlacementSettings::Asset("AdPlacements/AppOpenResume");
    manager->orchestration = orchestration;
    StartNativeInterstitial(engine, *orchestration);

    // The review prompt on the desktop's review service.
    auto* review = scene.CreateObject("GPlayAppReview")->AddComponent<services::GPlayAppReview>();
    review->managerFactory = services::review::SimulatedReviewFactory(
        review, services::review::SimulatedReviewSettings::FromSettings());
    review->storePageUrl = ads::Komunikacija::StorePageUrl();
    orchestration->services.callAppRate = [review](bool fromSettings) { review->CallAppRate(fromSettings); };

    services::ServiceHooks::SetAdsStarter([manager] { manager->InitAdsOnFirebaseDone(); });
    // What the games may read of the platform and the ads.
    shared::PlatformFlags::Set({[] { return ads::Komunikacija::platformType; },
                                [] { return ads::Komunikacija::isIphoneX; },
                                [] { return ads::VideoReklame::ReklamePrikazane; }});
    services::ServiceHooks::SetAgeAnsweredListener([manager] { manager->OnUserAgeKnown(); });
}

// Hands an action to the main-thread queue during the first frame, so that it runs as the
// second frame begins, once the first one is on screen.
class AfterFirstFrame : public engine::Component {
public:
    std::function<void()> action;
    void Update() override {
        if (action)
            engine::MainThreadDispatcher::Enqueue(std::move(action));
        action = nullptr;
        engine::GameObject::Destroy(GetGameObject());
    }
};

// The grown-up check in front of every way out of the game, with the games' own click and miss sounds.
void StartGrownUpGate(engine::Engine& engine) {
    auto* object = engine.LongLived().CreateObject("GrownUpGate");
    auto* click = object->AddComponent<engine::AudioSource>();
    click->clip = shared::Sounds::kClick;
    auto* wrong = object->AddComponent<engine::AudioSource>();
    wrong->clip = shared::Sounds::kWrong;
    auto* gate = object->AddComponent<consent::GrownUpGate>();
    gate->click = click;
    gate->wrong = wrong;
}

// The desktop's ad networks: simulated, with their test ads drawn above every scene.
void StartAdServices(engine::Engine& engine) {
    auto settings = ads::sdk::SimulatedNetworkSettings::FromSettings();
    adNetworks.reset();
    adNetworks = std::make_unique<ads::sdk::SimulatedAdNetworks>(settings, engine.DataDir());
    adNetworks->AttachTo(&engine);
    StartAds(engine, adNetworks->Networks());
    if (!settings.showOnStart.empty() && settings.showOnStart != "NativeInterstitial") {
        auto* dev = engine.LongLived().CreateObject("TestAdOnStart")->AddComponent<ads::TestAdOnStart>();
        dev->networks = &adNetworks->Networks();
        dev->kind = settings.showOnStart;
    }
}
}  // namespace

void StopServiceThreads() {
    if (adNetworks)
        adNetworks->Network().Stop();
}

void StopServices() {
    adNetworks.reset();
}

ads::sdk::ConsentModule* ConsentModule() {
    return adNetworks ? &adNetworks->Consent() : nullptr;
}

ads::sdk::SimulatedAdNetworks* AdNetworks() {
    return adNetworks.get();
}

void StartServices(engine::Engine& engine) {
    // The sound manager applies the stored sound switch whichever scene starts first.
    menu::CreateSoundManager(engine.LongLived());
    StartGrownUpGate(engine);
    // Remote configuration, analytics and earnings.
    StartFirebaseServices(engine);
    StartAdServices(engine);
}

void StartServicesAroundFirstFrame(engine::Engine& engine) {
    menu::CreateSoundManager(engine.LongLived());
    StartGrownUpGate(engine);
    StartAdServices(engine);
    auto* later = engine.LongLived().CreateObject("ServicesAfterFirstFrame")->AddComponent<AfterFirstFrame>();
    later->action = [&engine] { StartFirebaseServices(engine); };
}

}  // namespace app
