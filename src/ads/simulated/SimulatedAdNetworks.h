// Everything the desktop game's ad networks are made of, in one owner: the
// simulated network with its thread and request log, the test-ad overlay
// (put above every scene of the engine it is attached to), the consent
// module, and the AdMob and Yandex SDKs on top. It must outlive the ad units
// and the engine frames that use it; the services set-up keeps one for the run.
#pragma once

#include <memory>
#include <string>

#include "ads/AdNetworks.h"
#include "ads/simulated/SimulatedAdMob.h"
#include "ads/simulated/SimulatedConsent.h"
#include "ads/simulated/SimulatedNetwork.h"
#include "ads/simulated/SimulatedYandex.h"
#include "ads/simulated/TestAdOverlay.h"

namespace engine {
class Engine;
}

namespace ads::sdk {

class SimulatedAdNetworks {
public:
    SimulatedAdNetworks(SimulatedNetworkSettings settings, const std::string& dataDir);
    ~SimulatedAdNetworks();
    SimulatedAdNetworks(const SimulatedAdNetworks&) = delete;
    SimulatedAdNetworks& operator=(const SimulatedAdNetworks&) = delete;

    /// Puts the overlay above the scenes of `engine` (null: takes it away).
    void AttachTo(engine::Engine* engine);

    AdNetworks& Networks() { return networks; }
    SimulatedAdMob& AdMob() { return admob; }
    SimulatedYandex& Yandex() { return yandex; }
    SimulatedConsent& Consent() { return consent; }
    SimulatedNetwork& Network() { return network; }
    TestAdOverlay& Overlay() { return *overlay; }

private:
    std::shared_ptr<TestAdOverlay> overlay;
    SimulatedNetwork network;
    SimulatedConsent consent;
    SimulatedAdMob admob;
    SimulatedYandex yandex;
    AdNetworks networks;
    engine::Engine* attached = nullptr;
};

}  // namespace ads::sdk
