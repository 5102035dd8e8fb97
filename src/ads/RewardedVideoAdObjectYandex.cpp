// The Yandex rewarded unit.
#include "ads/RewardedVideoAdObjectYandex.h"

namespace ads {

// Runs a Yandex rewarded ad through the shared base: loading creates the ad, attaches the handlers
// and hands it over with the rewardedAd slot, which showing and destroying use later.
RewardedVideoAdObjectYandex::RewardedVideoAdObjectYandex(const ads::GameAdInfo& info, AdNetworks& n)
    : YandexAdObject(info, n, "RewardedVideoAdObjectYandex", "rewarded ad") {}

void RewardedVideoAdObjectYandex::LoadAdImplementation() {
    auto ad = StartLoading([this] { return networks.yandex.CreateRewardedAd(GameAdInfo().adUnitID); });
    // Without an ad object there is nothing to subscribe to or request.
    if (!ad)
        return;
    auto self = WeakSelf<RewardedVideoAdObjectYandex>();
    ad->onRewardedAdLoaded += Weakly(self, &RewardedVideoAdObjectYandex::HandleOnAdLoaded);
    ad->onRewardedAdFailedToLoad += Weakly(self, &RewardedVideoAdObjectYandex::HandleOnAdFailedToLoad);
    ad->onRewardedAdShown += Weakly(self, &RewardedVideoAdObjectYandex::HandleOnAdOpened);
    ad->onRewarded += Weakly(self, &RewardedVideoAdObjectYandex::HandleUserEarnedReward);
    ad->onRewardedAdDismissed += Weakly(self, &RewardedVideoAdObjectYandex::HandleOnAdClosed);
    // Comes after the subscriptions, so that even an immediate answer reaches the handlers.
    Request(rewardedAd, ad);
    engine::Log::Info(logtext::kRewardedLoad);
}

void RewardedVideoAdObjectYandex::HandleOnAdOpened() {
    AdCurrentState(AdState::PresentedToUser);
    CallAdShownWithSuccessCallbackOnMainThread(true);
}

}  // namespace ads
