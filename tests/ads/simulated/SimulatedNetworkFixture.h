// The desktop ad networks on a headless engine: no latency, a set fill, the
// overlay above the scenes, and the ad manager's events recorded with the
// thread they arrived on.
#pragma once

#include <gtest/gtest.h>

#include <fstream>
#include <mutex>
#include <thread>
#include <vector>

#include "ads/AdsManager.h"
#include "ads/simulated/SimulatedAdNetworks.h"
#include "backend/headless/HeadlessDriver.h"
#include "engine/platform/MainThreadDispatcher.h"

namespace ads_test {

using AdState = ads::BaseAd::AdState;

inline ads::sdk::SimulatedNetworkSettings InstantNetwork(double fill = 1) {
    ads::sdk::SimulatedNetworkSettings s;
    s.latencySeconds = 0;
    s.fillRate = fill;
    s.rewardedSeconds = 2;
    s.seed = 7;
    return s;
}

class SimulatedNetworkTest : public ::testing::Test {
protected:
    explicit SimulatedNetworkTest(ads::sdk::SimulatedNetworkSettings settings = InstantNetwork())
        : nets(settings, d.DataDir()) {
        nets.AttachTo(&d.Engine());
    }

    backend::HeadlessDriver d{{.width = 540, .height = 960}};
    ads::sdk::SimulatedAdNetworks nets;
    ads::AdsManager manager;
    const std::thread::id mainThread = std::this_thread::get_id();
    std::mutex mutex;
    std::vector<AdState> states;
    bool eventsOffMain = true;

    void SetUp() override {
        manager.AdStateChangedClassEvent += [this](const ads::GameAdInfo&, AdState s) {
            std::lock_guard lock(mutex);
            // Loading starts on the main thread; every answer comes from the network.
            if (s != AdState::InProcessOfLoading && s != AdState::Destroyed)
                eventsOffMain = eventsOffMain && std::this_thread::get_id() != mainThread;
            states.push_back(s);
        };
    }

    /// Lets the network and the main thread finish what is under way.
    void Settle() {
        for (int i = 0; i < 4; ++i) {
            nets.Network().WaitIdle();
            d.Step();
        }
    }

    std::vector<AdState> TakeStates() {
        std::lock_guard lock(mutex);
        auto out = states;
        states.clear();
        return out;
    }

    std::vector<nlohmann::json> RequestLog() {
        std::vector<nlohmann::json> lines;
        std::ifstream in(nets.Network().RequestLogPath());
        for (std::string line; std::getline(in, line);)
            lines.push_back(nlohmann::json::parse(line));
        return lines;
    }
};

}  // namespace ads_test
