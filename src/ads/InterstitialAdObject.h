// The AdMob interstitial unit. A show within `timeBetweenAds` seconds of the
// last open or close is refused with an error line and never answered.
#pragma once

#include <optional>

#include "ads/BaseAd.h"
#include "ads/SharedSlot.h"

namespace ads {

class InterstitialAdObject : public BaseAd, public ads::AdInterface {
public:
    InterstitialAdObject(const ads::GameAdInfo& info, AdNetworks& networks);
    ads::AdInterface& AdInterface() override { return *this; }

    void LoadAdImplementation() override;
    void ShowAdImplementation() override;
    void DestroyAdImplementation() override;

    void HandleOnAdLoaded(std::shared_ptr<sdk::InterstitialAd> ad, std::optional<sdk::AdError> error);
    void HandleOnAdFailedToLoad();
    void HandleOnAdOpened();
    void HandleOnAdClosed();
    void HandleAdFailedToShow(const sdk::AdError& error);
    void HandleOnPaidEvent(const sdk::AdValue& value);

    SharedText mediationAdapterClassName;
    const float timeBetweenAds;
    SharedSlot<sdk::InterstitialAd> interstitial;
    std::atomic<float> timeLastInterstitialShown{-1000.0f};
};

/// The interval test of both interstitial units: true when a show may go ahead,
/// else the refusal is logged.
bool IntervalAllowsShow(float now, float timeLastInterstitialShown, float timeBetweenAds);

}  // namespace ads
