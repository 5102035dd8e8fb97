// The Yandex interstitial unit: a new network interstitial per load, paced by
// `timeBetweenAds` like the AdMob one. Yandex units never report revenue.
#pragma once

#include <string>

#include "ads/BaseAd.h"
#include "ads/SharedSlot.h"

namespace ads {

class InterstitialAdObjectYandex : public BaseAd, public ads::AdInterface {
public:
    InterstitialAdObjectYandex(const ads::GameAdInfo& info, AdNetworks& networks);
    ads::AdInterface& AdInterface() override { return *this; }

    void LoadAdImplementation() override;
    void ShowAdImplementation() override;
    void DestroyAdImplementation() override;

    void HandleOnAdLoaded();
    void HandleOnAdFailedToLoad(const sdk::YandexAdFailure& failure);
    void HandleOnAdOpened();
    void HandleOnAdClosed();
    void HandleAdFailedToShow(const sdk::YandexAdFailure& failure);
    /// Not subscribed: the Yandex network reports no paid impressions here.
    void HandleOnPaidEvent() {}

    /// Never set.
    const std::string mediationAdapterClassName;
    const float timeBetweenAds;
    const std::string adUnitId;
    SharedSlot<sdk::YandexInterstitial> interstitial;
    std::atomic<float> timeLastInterstitialShown{-1000.0f};
};

}  // namespace ads
