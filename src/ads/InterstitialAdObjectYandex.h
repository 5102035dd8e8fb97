// The Yandex interstitial unit: a new network interstitial per load, paced by
// `timeBetweenAds` like the AdMob one. Yandex units never report revenue.
#pragma once

#include <atomic>
#include <string>

#include "ads/YandexAdObject.h"

namespace ads {

class InterstitialAdObjectYandex : public YandexAdObject<sdk::YandexInterstitial> {
public:
    InterstitialAdObjectYandex(const ads::GameAdInfo& info, AdNetworks& networks);

    void LoadAdImplementation() override;
    void ShowAdImplementation() override;
    void DestroyAdImplementation() override { DestroyKept(interstitial); }

    void HandleOnAdOpened();
    void HandleOnAdClosed();
    void HandleAdFailedToShow(const sdk::YandexAdFailure&) { ShowFailed(); }
    /// Not subscribed: the Yandex network reports no paid impressions here.
    void HandleOnPaidEvent() {}

    const float timeBetweenAds;
    const std::string adUnitId;
    SharedSlot<sdk::YandexInterstitial> interstitial;
    std::atomic<float> timeLastInterstitialShown{-1000.0f};
};

}  // namespace ads
