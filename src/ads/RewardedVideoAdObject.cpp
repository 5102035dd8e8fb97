// The AdMob rewarded unit: subscribed when loaded, shown with its reward
// callback, and the reward handed to the ad manager without reading it.
#include "ads/RewardedVideoAdObject.h"

#include "ads/AdLogTexts.h"
#include "engine/platform/Log.h"

namespace ads {

RewardedVideoAdObject::RewardedVideoAdObject(const ads::GameAdInfo& info, AdNetworks& n) : BaseAd(info, n) {}

void RewardedVideoAdObject::LoadAdImplementation() {
    AdCurrentState(AdState::InProcessOfLoading);
    engine::Log::Info(logtext::kRewardedLoad);
    networks.admob.LoadRewardedAd(
        GameAdInfo().adUnitID, sdk::AdRequest{},
        Weakly(WeakSelf<RewardedVideoAdObject>(), &RewardedVideoAdObject::HandleOnAdLoaded));
}

void RewardedVideoAdObject::HandleOnAdLoaded(std::shared_ptr<sdk::RewardedAd> ad,
                                             std::optional<sdk::AdError> error) {
    if (error || !ad) {
        if (!error)
            engine::Log::Error("RewardedVideoAdObject: the network answered the load with no ad");
        AdCurrentState(AdState::NotLoaded);
        return;
    }
    auto self = WeakSelf<RewardedVideoAdObject>();
    ad->onAdFullScreenContentOpened += Weakly(self, &RewardedVideoAdObject::HandleOnAdOpened);
    ad->onAdFullScreenContentFailed += Weakly(self, &RewardedVideoAdObject::HandleAdFailedToShow);
    ad->onAdFullScreenContentClosed += Weakly(self, &RewardedVideoAdObject::HandleOnAdClosed);
    ad->onAdPaid += Weakly(self, &RewardedVideoAdObject::HandleOnPaidEvent);
    rewardedAd.store(ad);
    AdCurrentState(AdState::Loaded);
}

void RewardedVideoAdObject::ShowAdImplementation() {
    auto ad = rewardedAd.load();
    if (ad && ad->CanShowAd())
        ad->Show(Weakly(WeakSelf<RewardedVideoAdObject>(), &RewardedVideoAdObject::HandleUserEarnedReward));
    else if (!ad)
        engine::Log::Error(std::string(logtext::kNothingToShow) + "RewardedVideoAdObject");
}

void RewardedVideoAdObject::HandleOnAdOpened() {
    AdCurrentState(AdState::PresentedToUser);
    CallAdShownWithSuccessCallbackOnMainThread(true);
}

void RewardedVideoAdObject::HandleOnAdClosed() {
    AdCurrentState(AdState::Closed);
}

void RewardedVideoAdObject::HandleAdFailedToShow(const sdk::AdError&) {
    AdCurrentState(AdState::Closed);
    CallAdShownWithSuccessCallbackOnMainThread(false);
}

void RewardedVideoAdObject::HandleOnPaidEvent(const sdk::AdValue& value) {
    RaisePaid(value, NoteMediationAdapter(rewardedAd, mediationAdapterClassName));
}

void RewardedVideoAdObject::HandleUserEarnedReward(const sdk::Reward&) {
    RaiseUserReceivedReward();
}

void RewardedVideoAdObject::DestroyAdImplementation() {
    AdCurrentState(AdState::Destroyed);
    if (auto ad = rewardedAd.exchange(nullptr))
        ad->Destroy();
    else
        engine::Log::Info(std::string(logtext::kNothingToDestroy) + "RewardedVideoAdObject");
}

}  // namespace ads
