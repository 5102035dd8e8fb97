// The ad units on the scripted SDKs: a headless engine (for the real-time clock
// and the main-thread queue), the ad manager whose events the units raise, and
// records of those events and of the show answers.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "ScriptedSdk.h"
#include "ads/AdsManager.h"
#include "ads/BaseAd.h"
#include "backend/headless/HeadlessDriver.h"

namespace ads_test {

using AdState = ads::BaseAd::AdState;

struct PaidRecord {
    std::string adUnitID;
    std::int64_t valueMicros;
    std::string adapter;
};

class AdUnitTest : public ::testing::Test {
protected:
    backend::HeadlessDriver d;
    ScriptedAdMob admob;
    ScriptedYandex yandex{admob.log};
    ads::AdNetworks networks{admob, yandex};
    ads::AdsManager manager;
    const std::thread::id mainThread = std::this_thread::get_id();

    std::mutex mutex;
    std::vector<AdState> states;
    std::vector<PaidRecord> paid;
    int rewards = 0;
    std::vector<bool> answers;
    bool answersOnMain = true;

    void SetUp() override {
        manager.AdStateChangedClassEvent += [this](const ads::GameAdInfo&, AdState s) {
            std::lock_guard lock(mutex);
            states.push_back(s);
        };
        manager.adPaidEvent += [this](const ads::GameAdInfo& info, const AdValue& v, const std::string& a) {
            std::lock_guard lock(mutex);
            paid.push_back({info.adUnitID, v.valueMicros, a});
        };
        manager.userReceivedReward += [this](const ads::GameAdInfo&) {
            std::lock_guard lock(mutex);
            ++rewards;
        };
    }

    template <class Unit>
    std::shared_ptr<Unit> Make(ads::AdType type, float timeBetweenAds = 0, std::string id = "unit-1") {
        return std::make_shared<Unit>(ads::GameAdInfo(std::move(id), type, timeBetweenAds), networks);
    }

    /// A show callback that records its answer and whether it came on the main thread.
    ads::BaseAd::AdShownWithSuccess Answer() {
        return [this](bool ok) {
            answersOnMain = answersOnMain && std::this_thread::get_id() == mainThread;
            answers.push_back(ok);
        };
    }

    std::vector<AdState> TakeStates() {
        std::lock_guard lock(mutex);
        auto out = states;
        states.clear();
        return out;
    }

    /// Answers the last interstitial load with a fresh ad, from a network thread.
    std::shared_ptr<ScriptedInterstitial> LoadInterstitial(std::string adapter = "com.example.AdapterA") {
        auto ad = std::make_shared<ScriptedInterstitial>(admob.log);
        ad->info = ResponseInfo{"response-1", std::move(adapter)};
        auto done = admob.interstitialLoads.back().done;
        OnNetworkThread([&] { done(ad, std::nullopt); });
        return ad;
    }
};

}  // namespace ads_test
