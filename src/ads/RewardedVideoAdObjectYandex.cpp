// The Yandex rewarded unit.
#include "ads/RewardedVideoAdObjectYandex.h"

#include "ads/AdLogTexts.h"
#include "engine/Log.h"

namespace ads {

RewardedVideoAdObjectYandex::RewardedVideoAdObjectYandex(const ads::GameAdInfo& info, AdNetworks& n)
    : BaseAd(info, n) {}

void RewardedVideoAdObjectYandex::LoadAdImplementation() {
    AdCurrentState(AdState::InProcessOfLoading);
    auto ad = networks.yandex.CreateRewardedAd(GameAdInfo().adUnitID);
    if (!ad) {
        engine::Log::Error("RewardedVideoAdObjectYandex: the network made no rewarded ad");
        AdCurrentState(AdState::NotLoaded);
        return;
    }
    auto self = WeakSelf<RewardedVideoAdObjectYandex>();
    ad->onRewardedAdLoaded += Weakly(self, &RewardedVideoAdObjectYandex::HandleOnAdLoaded);
    ad->onRewardedAdFailedToLoad += Weakly(self, &RewardedVideoAdObjectYandex::HandleOnAdFailedToLoad);
    ad->onRewardedAdShown += Weakly(self, &RewardedVideoAdObjectYandex::HandleOnAdOpened);
    ad->onRewarded += Weakly(self, &RewardedVideoAdObjectYandex::HandleUserEarnedReward);
    ad->onRewardedAdDismissed += Weakly(self, &RewardedVideoAdObjectYandex::HandleOnAdClosed);
    rewardedAd.store(ad);
    ad->LoadAd(sdk::YandexAdRequest{});
    engine::Log::Info(logtext::kRewardedLoad);
}

void RewardedVideoAdObjectYandex::HandleOnAdLoaded() {
    AdCurrentState(AdState::Loaded);
}

void RewardedVideoAdObjectYandex::HandleOnAdFailedToLoad(const sdk::YandexAdFailure&) {
    AdCurrentState(AdState::NotLoaded);
}

void RewardedVideoAdObjectYandex::ShowAdImplementation() {
    if (auto ad = rewardedAd.load())
        ad->Show();
    else
        engine::Log::Error(std::string(logtext::kNothingToShow) + "RewardedVideoAdObjectYandex");
}

void RewardedVideoAdObjectYandex::HandleOnAdOpened() {
    AdCurrentState(AdState::PresentedToUser);
    CallAdShownWithSuccessCallbackOnMainThread(true);
}

void RewardedVideoAdObjectYandex::HandleUserEarnedReward(const sdk::Reward&) {
    RaiseUserReceivedReward();
}

void RewardedVideoAdObjectYandex::HandleOnAdClosed() {
    AdCurrentState(AdState::Closed);
}

void RewardedVideoAdObjectYandex::HandleAdFailedToShow() {
    AdCurrentState(AdState::Closed);
    CallAdShownWithSuccessCallbackOnMainThread(false);
}

void RewardedVideoAdObjectYandex::DestroyAdImplementation() {
    AdCurrentState(AdState::Destroyed);
    if (auto ad = rewardedAd.exchange(nullptr))
        ad->Destroy();
    else
        engine::Log::Info(std::string(logtext::kNothingToDestroy) + "RewardedVideoAdObjectYandex");
}

}  // namespace ads
