// The Yandex rewarded unit: a new network rewarded ad per load, shown with no
// check. Its failed-to-show handler exists but is not subscribed.
#pragma once

#include <string>

#include "ads/BaseAd.h"
#include "ads/SharedSlot.h"

namespace ads {

class RewardedVideoAdObjectYandex : public BaseAd, public ads::AdInterface {
public:
    RewardedVideoAdObjectYandex(const ads::GameAdInfo& info, AdNetworks& networks);
    ads::AdInterface& AdInterface() override { return *this; }

    void LoadAdImplementation() override;
    void ShowAdImplementation() override;
    void DestroyAdImplementation() override;

    void HandleOnAdLoaded();
    void HandleOnAdFailedToLoad(const sdk::YandexAdFailure& failure);
    void HandleOnAdOpened();
    void HandleUserEarnedReward(const sdk::Reward& reward);
    void HandleOnAdClosed();
    void HandleAdFailedToShow();

    /// Never set.
    const std::string mediationAdapterClassName;
    SharedSlot<sdk::YandexRewardedAd> rewardedAd;
};

}  // namespace ads
