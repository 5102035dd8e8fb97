// The AdMob rewarded unit. A show asks the network whether the ad can still be
// shown; when it cannot, nothing happens and the caller gets no answer.
#pragma once

#include "ads/AdMobFullScreenObject.h"

namespace ads {

class RewardedVideoAdObject : public AdMobFullScreenObject<sdk::RewardedAd> {
public:
    RewardedVideoAdObject(const ads::GameAdInfo& info, AdNetworks& networks);

    void LoadAdImplementation() override;
    void ShowAdImplementation() override;

    /// The reward goes to the ad manager; its amount and type are not read.
    void HandleUserEarnedReward(const sdk::Reward&) { RaiseUserReceivedReward(); }

    SharedSlot<sdk::RewardedAd> rewardedAd;
};

}  // namespace ads
