// The desktop's native-ad source. No network here serves native ads, so this
// component plays one: some seconds after the start, and again after each
// native ad has been shown, it draws the ad's logo and big image, writes them
// as PNG under the data folder where the native-ad data says, and hands the
// ad to Komunikacija through its native entry points. It delivers on its own
// schedule: nothing in the game asks it for an ad.
#pragma once

#include <string>

#include "ads/simulated/SimulatedNetworkSettings.h"
#include "engine/scene/Component.h"

namespace engine {
class GameObject;
}

namespace ads {

class Komunikacija;
struct NativeInterstitialData;

class NativeAdSource : public engine::Component {
public:
    Komunikacija* orchestration = nullptr;
    NativeInterstitialData* data = nullptr;
    /// The native interstitial screen; no ad is delivered while it is up.
    engine::GameObject* screen = nullptr;
    std::string dataDir;
    sdk::SimulatedNativeAdSettings settings;
    /// Developer's aid: show the first native ad as soon as it is ready.
    bool showOnArrival = false;

    void Update() override;
    /// Draws, writes and hands over one native ad now; false when its pictures cannot be written.
    bool Deliver();

private:
    double waited = 0;
};

}  // namespace ads
