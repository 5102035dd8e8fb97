// The AdMob interstitial unit. A show within `timeBetweenAds` seconds of the
// last open or close is refused with an error line and never answered.
#pragma once

#include <atomic>

#include "ads/AdMobFullScreenObject.h"

namespace ads {

class InterstitialAdObject : public AdMobFullScreenObject<sdk::InterstitialAd> {
public:
    InterstitialAdObject(const ads::GameAdInfo& info, AdNetworks& networks);

    void LoadAdImplementation() override;
    void ShowAdImplementation() override;

    /// Not subscribed: a failed load reaches the unit through the load's completion.
    void HandleOnAdFailedToLoad() { AdCurrentState(AdState::NotLoaded); }

    const float timeBetweenAds;
    SharedSlot<sdk::InterstitialAd> interstitial;
    std::atomic<float> timeLastInterstitialShown{-1000.0f};

private:
    void NoteShowTime() override { timeLastInterstitialShown.store(Now()); }
};

/// The interval test of both interstitial units: true when a show may go ahead,
/// else the refusal is logged.
bool IntervalAllowsShow(float now, float timeLastInterstitialShown, float timeBetweenAds);

}  // namespace ads
