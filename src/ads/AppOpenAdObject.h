// The AdMob app-open unit. A load whose completion brings neither an ad nor
// an error is logged and leaves the unit loading, so later loads are ignored.
// It subscribes to the ad's events only when it shows it.
#pragma once

#include "ads/AdMobFullScreenObject.h"

namespace ads {

class AppOpenAdObject : public AdMobFullScreenObject<sdk::AppOpenAd> {
public:
    AppOpenAdObject(const ads::GameAdInfo& info, AdNetworks& networks);

    void LoadAdImplementation() override;
    void ShowAdImplementation() override;
    void HandleOnAdLoaded(std::shared_ptr<sdk::AppOpenAd> ad, std::optional<sdk::AdError> error) override;

    SharedSlot<sdk::AppOpenAd> _appOpenAd;
};

}  // namespace ads
