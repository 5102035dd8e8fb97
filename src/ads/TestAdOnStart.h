// A developer's aid: when the setting "simulatedAdNetwork.showOnStart" names
// an ad type ("Interstitial", "RegularBanner", "YandexRewardedVideo", ...) or
// "ConsentForm", this loads one such ad on the networks it is handed and shows
// it as soon as it has loaded, over whatever scene runs. That is how the test
// ads are looked at before any placement shows them.
#pragma once

#include <memory>
#include <string>

#include "ads/AdNetworks.h"
#include "ads/BaseAd.h"
#include "engine/scene/Component.h"

namespace ads {

class TestAdOnStart : public engine::Component {
public:
    AdNetworks* networks = nullptr;
    /// An ad type name or "ConsentForm"; empty does nothing.
    std::string kind;

    void Start() override;
    void Update() override;

private:
    std::shared_ptr<BaseAd> unit;
    bool shown = false;
};

}  // namespace ads
