// The Yandex interstitial unit.
#include "ads/InterstitialAdObjectYandex.h"

#include "ads/AdLogTexts.h"
#include "ads/InterstitialAdObject.h"
#include "engine/Log.h"

namespace ads {

InterstitialAdObjectYandex::InterstitialAdObjectYandex(const ads::GameAdInfo& info, AdNetworks& n)
    : BaseAd(info, n), timeBetweenAds(info.timeBetweenAds), adUnitId(info.adUnitID) {}

void InterstitialAdObjectYandex::LoadAdImplementation() {
    AdCurrentState(AdState::InProcessOfLoading);
    auto ad = networks.yandex.CreateInterstitial(adUnitId);
    if (!ad) {
        engine::Log::Error("InterstitialAdObjectYandex: the network made no interstitial");
        AdCurrentState(AdState::NotLoaded);
        return;
    }
    auto self = WeakSelf<InterstitialAdObjectYandex>();
    ad->onInterstitialLoaded += Weakly(self, &InterstitialAdObjectYandex::HandleOnAdLoaded);
    ad->onInterstitialFailedToLoad += Weakly(self, &InterstitialAdObjectYandex::HandleOnAdFailedToLoad);
    ad->onInterstitialShown += Weakly(self, &InterstitialAdObjectYandex::HandleOnAdOpened);
    ad->onInterstitialDismissed += Weakly(self, &InterstitialAdObjectYandex::HandleOnAdClosed);
    ad->onInterstitialFailedToShow += Weakly(self, &InterstitialAdObjectYandex::HandleAdFailedToShow);
    interstitial.store(ad);
    ad->LoadAd(sdk::YandexAdRequest{});
}

void InterstitialAdObjectYandex::HandleOnAdLoaded() {
    AdCurrentState(AdState::Loaded);
}

void InterstitialAdObjectYandex::HandleOnAdFailedToLoad(const sdk::YandexAdFailure&) {
    AdCurrentState(AdState::NotLoaded);
}

void InterstitialAdObjectYandex::ShowAdImplementation() {
    if (!IntervalAllowsShow(Now(), timeLastInterstitialShown.load(), timeBetweenAds))
        return;
    if (auto ad = interstitial.load())
        ad->Show();
    else
        engine::Log::Error(std::string(logtext::kNothingToShow) + "InterstitialAdObjectYandex");
}

void InterstitialAdObjectYandex::HandleOnAdOpened() {
    AdCurrentState(AdState::PresentedToUser);
    timeLastInterstitialShown.store(Now());
    CallAdShownWithSuccessCallbackOnMainThread(true);
}

void InterstitialAdObjectYandex::HandleOnAdClosed() {
    AdCurrentState(AdState::Closed);
    timeLastInterstitialShown.store(Now());
}

void InterstitialAdObjectYandex::HandleAdFailedToShow(const sdk::YandexAdFailure&) {
    AdCurrentState(AdState::Closed);
    CallAdShownWithSuccessCallbackOnMainThread(false);
}

void InterstitialAdObjectYandex::DestroyAdImplementation() {
    AdCurrentState(AdState::Destroyed);
    if (auto ad = interstitial.exchange(nullptr))
        ad->Destroy();
    else
        engine::Log::Info(std::string(logtext::kNothingToDestroy) + "InterstitialAdObjectYandex");
}

}  // namespace ads
