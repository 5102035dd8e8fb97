// How a full-screen ad of the simulated networks is shown, whichever network
// and kind: on the network thread the show may fail (destroyed, shown before,
// or the set failure rate); otherwise the test ad goes up on the main thread
// and the ad reports opened and its paid impression from the network thread,
// then the reward when a rewarded count-down ends and closed when the player
// closes it, both from the network thread again.
#pragma once

#include <atomic>
#include <functional>
#include <memory>
#include <string>

#include "ads/simulated/SimulatedNetwork.h"
#include "ads/simulated/TestAdOverlay.h"

namespace ads::sdk {

class SimulatedShow {
public:
    struct Reports {
        std::function<void()> opened, paid, reward, closed;
        std::function<void(const std::string& why)> failed;
    };

    SimulatedShow(SimulatedNetwork& network, TestAdSpec spec) : network(network), spec(std::move(spec)) {}

    /// Shows the ad; `keepAlive` holds the ad while the network works on it.
    void Show(std::shared_ptr<void> keepAlive, Reports reports);
    void Destroy() { destroyed = true; }
    bool Destroyed() const { return destroyed; }
    bool Shown() const { return shown; }
    SimulatedNetwork& Network() const { return network; }

private:
    SimulatedNetwork& network;
    TestAdSpec spec;
    std::atomic<bool> destroyed{false}, shown{false};
};

}  // namespace ads::sdk
