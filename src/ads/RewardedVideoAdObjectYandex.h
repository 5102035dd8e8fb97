// The Yandex rewarded unit: a new network rewarded ad per load, shown with no
// check. Its failed-to-show handler exists but is not subscribed.
#pragma once

#include "ads/YandexAdObject.h"

namespace ads {

class RewardedVideoAdObjectYandex : public YandexAdObject<sdk::YandexRewardedAd> {
public:
    RewardedVideoAdObjectYandex(const ads::GameAdInfo& info, AdNetworks& networks);

    void LoadAdImplementation() override;
    void ShowAdImplementation() override { ShowKept(rewardedAd); }
    void DestroyAdImplementation() override { DestroyKept(rewardedAd); }

    void HandleOnAdOpened();
    void HandleUserEarnedReward(const sdk::Reward&) { RaiseUserReceivedReward(); }
    void HandleOnAdClosed() { AdCurrentState(AdState::Closed); }
    void HandleAdFailedToShow() { ShowFailed(); }

    SharedSlot<sdk::YandexRewardedAd> rewardedAd;
};

}  // namespace ads
