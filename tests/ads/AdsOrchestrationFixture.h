// The ad manager and the orchestration as the game joins them, on the
// scripted networks: both on long-lived objects of a headless engine, the
// three placements as plain records the test edits, the start-up switches of
// remote configuration as fields, and the opened addresses recorded.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ScriptedSdk.h"
#include "ads/AdsManager.h"
#include "ads/Komunikacija.h"
#include "ads/VideoReklame.h"
#include "backend/headless/HeadlessDriver.h"
#include "engine/platform/Log.h"
#include "engine/platform/MainThreadDispatcher.h"
#include "engine/scene/Audio.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "game/shared/GameSettingsOwner.h"
#include "support/GrownUp.h"

namespace ads_test {

// Members are built in the order they are declared and destroyed in reverse, and several depend on
// that: grownUp is in place before the engine starts, and the networks exist before the objects
// that refer to them. Tests change the plain fields and then call the manager.
class AdsOrchestrationTest : public ::testing::Test {
protected:
    support::GrownUpHoldsTheDevice grownUp;
    backend::HeadlessDriver d;
    ScriptedAdMob admob;
    // Built with the log inside admob, so it must stay declared after it.
    ScriptedYandex yandex{admob.log};
    ads::AdNetworks networks{admob, yandex};
    engine::LogCapture log;

    ads::AdPlacementSettings start = Placement("ca-app-pub-1/0000000001", "R-M-1");
    ads::AdPlacementSettings end = Placement("ca-app-pub-1/0000000002", "R-M-2");
    ads::AdPlacementSettings resume = Placement("ca-app-pub-1/0000000003", "", ads::AdType::AppOpenAd);

    // Remote configuration's start-up switches.
    bool showAdsOnGameOver = true;
    int adsTimeDelay = 60;
    bool showInterstitialFirst = false;
    bool showOpenAd = false;
    // The services read this and underAge through callables on each call, so a test can change the
    // age midway and then report it with OnUserAgeKnown. The two are independent: setting a low
    // age does not set underAge.
    int age = 19;
    bool underAge = false;
    std::vector<std::string> opened;
    std::vector<bool> rateRequests;
    std::vector<std::string> roas;
    std::vector<float> earnings;

    // Created in SetUp and owned by their scene objects; the fixture must not delete them.
    ads::AdsManager* manager = nullptr;
    ads::Komunikacija* orchestration = nullptr;

    // The Yandex type follows from the AdMob type: Interstitial becomes YandexInterstitial and
    // anything else None. So resume, an AppOpenAd, gets no unit when Yandex serves.
    static ads::AdPlacementSettings Placement(std::string admobId, std::string yandexId,
                                              ads::AdType type = ads::AdType::Interstitial) {
        ads::AdPlacementSettings p;
        p.adUnitID = std::move(admobId);
        p.adUnitYandexID = std::move(yandexId);
        p.adType = type;
        p.adTypeYandex =
            type == ads::AdType::Interstitial ? ads::AdType::YandexInterstitial : ads::AdType::None;
        p.nativeIsFirst = false;
        return p;
    }

    void SetUp() override {
        // Tests write to statics such as isDefaultLocation, so they are reset before each test as
        // well as after it.
        ads::Komunikacija::ResetStatics();
        engine::Application::SetOpenUrlHandler([this](const std::string& url) { opened.push_back(url); });
        auto& scene = d.Engine().LongLived();
        manager = scene.CreateObject("AdsManager")->AddComponent<ads::AdsManager>();
        manager->networks = &networks;
        manager->services.userAge = [this] { return age; };
        manager->services.isUserUnderAge = [this] { return underAge; };
        manager->services.logRoasEvent = [this](const std::string& micros, const std::string& currency,
                                                const std::string& precision, const std::string& id,
                                                const std::string& adapter) {
            // Joins the five values into one string, so a test compares them all at once, for
            // example 1234567|USD|Precise, then the ad unit ID and the adapter.
            roas.push_back(micros + "|" + currency + "|" + precision + "|" + id + "|" + adapter);
        };
        manager->services.addNewUserEarnings = [this](float amount, bool) { earnings.push_back(amount); };

        auto* object = scene.CreateObject("Komunikacija");
        orchestration = object->AddComponent<ads::Komunikacija>();
        object->AddComponent<ads::VideoReklame>();
        orchestration->adsManager = manager;
        orchestration->gameSettings = &shared::SharedGameSettings(d.Engine());
        // The three placements are handed over by address, so these fixture fields must live as
        // long as the orchestration uses them.
        orchestration->interstitialStart = &start;
        orchestration->interstitialEnd = &end;
        orchestration->appOpenResume = &resume;
        orchestration->services.showAdsOnGameOver = [this] { return showAdsOnGameOver; };
        orchestration->services.adsTimeDelay = [this] { return adsTimeDelay; };
        orchestration->services.showInterstitialFirst = [this] { return showInterstitialFirst; };
        orchestration->services.showOpenAd = [this] { return showOpenAd; };
        orchestration->services.callAppRate = [this](bool fromSettings) {
            rateRequests.push_back(fromSettings);
        };
        // The manager and the orchestration point at each other, so this link can be made only
        // once both exist.
        manager->orchestration = orchestration;
        // The first frame runs after every reference and service is set; stepping earlier would
        // run the components half wired.
        d.Step();
    }

    void TearDown() override {
        // The handler captures this fixture, so it is removed before the fixture is destroyed.
        engine::Application::SetOpenUrlHandler(nullptr);
        // Work still queued for the main thread belongs to this test's objects and must not run in
        // the next one.
        engine::MainThreadDispatcher::Clear();
        ads::Komunikacija::ResetStatics();
    }

    /// The networks started, the entry placement loaded and, 4 s later, the others.
    void StartAds() {
        manager->InitAdsOnFirebaseDone();
        // Half a second beyond the 4 s delay, so the later loads have been made when this returns.
        d.Advance(4.5f);
    }

    /// Answers every interstitial load still waiting with a fresh ad.
    std::vector<std::shared_ptr<ScriptedInterstitial>> FillInterstitials() {
        std::vector<std::shared_ptr<ScriptedInterstitial>> ads;
        for (auto& pending : admob.interstitialLoads) {
            // An empty callback marks a load already answered, so a second call fills and returns
            // just the loads made since the first.
            if (!pending.done)
                continue;
            auto ad = std::make_shared<ScriptedInterstitial>(admob.log);
            ad->info = ResponseInfo{"response", "com.example.Adapter"};
            auto done = std::move(pending.done);
            // Set explicitly because moving from a callback does not promise to leave it empty,
            // and the check above relies on that.
            pending.done = nullptr;
            OnNetworkThread([&] { done(ad, std::nullopt); });
            // Kept in request order, so after StartAds index 0 is the entry ad and index 1 the end
            // ad.
            ads.push_back(ad);
        }
        // Runs a frame so that what the answers queued for the main thread is done before the test
        // goes on.
        d.Step();
        return ads;
    }

    /// The shown ad opens and, later, closes, as the network reports it.
    void Open(ScriptedInterstitial& ad) {
        OnNetworkThread([&] { ad.onAdFullScreenContentOpened.Raise(); });
        // The event is raised off the main thread; these frames let its main-thread effects, such
        // as muting and the show answer, happen before the test checks them.
        d.Step(2);
    }
    void Close(ScriptedInterstitial& ad) {
        OnNetworkThread([&] { ad.onAdFullScreenContentClosed.Raise(); });
        d.Step(2);
    }
};

}  // namespace ads_test
