// The AdMob rewarded unit: subscribed when loaded, shown with its reward
// callback.
#include "ads/RewardedVideoAdObject.h"

namespace ads {

RewardedVideoAdObject::RewardedVideoAdObject(const ads::GameAdInfo& info, AdNetworks& n)
    : AdMobFullScreenObject(info, n, "RewardedVideoAdObject", rewardedAd) {}

void RewardedVideoAdObject::LoadAdImplementation() {
    AdCurrentState(AdState::InProcessOfLoading);
    engine::Log::Info(logtext::kRewardedLoad);
    RequestAd();
}

void RewardedVideoAdObject::ShowAdImplementation() {
    auto ad = KeptForShow();
    if (ad && ad->CanShowAd())
        ad->Show(Weakly(WeakSelf<RewardedVideoAdObject>(), &RewardedVideoAdObject::HandleUserEarnedReward));
}

}  // namespace ads
