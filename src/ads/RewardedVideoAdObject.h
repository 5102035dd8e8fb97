// The AdMob rewarded unit. A show asks the network whether the ad can still be
// shown; when it cannot, nothing happens and the caller gets no answer.
#pragma once

#include <optional>

#include "ads/BaseAd.h"
#include "ads/SharedSlot.h"

namespace ads {

class RewardedVideoAdObject : public BaseAd, public ads::AdInterface {
public:
    RewardedVideoAdObject(const ads::GameAdInfo& info, AdNetworks& networks);
    ads::AdInterface& AdInterface() override { return *this; }

    void LoadAdImplementation() override;
    void ShowAdImplementation() override;
    void DestroyAdImplementation() override;

    void HandleOnAdLoaded(std::shared_ptr<sdk::RewardedAd> ad, std::optional<sdk::AdError> error);
    void HandleOnAdOpened();
    void HandleOnAdClosed();
    void HandleAdFailedToShow(const sdk::AdError& error);
    void HandleOnPaidEvent(const sdk::AdValue& value);
    void HandleUserEarnedReward(const sdk::Reward& reward);

    SharedText mediationAdapterClassName;
    SharedSlot<sdk::RewardedAd> rewardedAd;
};

}  // namespace ads
