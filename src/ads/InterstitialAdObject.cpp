// The AdMob interstitial unit: it subscribes to the ad's events as soon as
// the ad has loaded, and paces its shows by `timeBetweenAds`.
#include "ads/InterstitialAdObject.h"

#include "ads/AdLogTexts.h"
#include "engine/platform/Log.h"
#include "engine/storage/NumberText.h"

namespace ads {
bool IntervalAllowsShow(float now, float timeLastInterstitialShown, float timeBetweenAds) {
    if (now - timeLastInterstitialShown > timeBetweenAds)
        return true;
    engine::Log::Error(logtext::kIntervalRefused + engine::ShortestText(timeBetweenAds));
    return false;
}

InterstitialAdObject::InterstitialAdObject(const ads::GameAdInfo& info, AdNetworks& n)
    : BaseAd(info, n), timeBetweenAds(info.timeBetweenAds) {}

void InterstitialAdObject::LoadAdImplementation() {
    engine::Log::Info("InterstitialAdObject TEST Ucitava interstitial 1");
    AdCurrentState(AdState::InProcessOfLoading);
    networks.admob.LoadInterstitialAd(
        GameAdInfo().adUnitID, sdk::AdRequest{},
        Weakly(WeakSelf<InterstitialAdObject>(), &InterstitialAdObject::HandleOnAdLoaded));
    engine::Log::Info("InterstitialAdObject TEST Ucitava interstitial 2");
}

void InterstitialAdObject::HandleOnAdLoaded(std::shared_ptr<sdk::InterstitialAd> ad,
                                            std::optional<sdk::AdError> error) {
    if (error || !ad) {
        if (!error)
            engine::Log::Error("InterstitialAdObject: the network answered the load with no ad");
        AdCurrentState(AdState::NotLoaded);
        return;
    }
    // The ad is kept and subscribed before Loaded is published, so a show
    // that follows the state always finds it.
    auto self = WeakSelf<InterstitialAdObject>();
    ad->onAdFullScreenContentOpened += Weakly(self, &InterstitialAdObject::HandleOnAdOpened);
    ad->onAdFullScreenContentClosed += Weakly(self, &InterstitialAdObject::HandleOnAdClosed);
    ad->onAdPaid += Weakly(self, &InterstitialAdObject::HandleOnPaidEvent);
    ad->onAdFullScreenContentFailed += Weakly(self, &InterstitialAdObject::HandleAdFailedToShow);
    interstitial.store(ad);
    AdCurrentState(AdState::Loaded);
}

void InterstitialAdObject::HandleOnAdFailedToLoad() {
    AdCurrentState(AdState::NotLoaded);
}

void InterstitialAdObject::ShowAdImplementation() {
    engine::Log::Info("InterstitialAdObject TEST prikazuje interstitial 1");
    if (IntervalAllowsShow(Now(), timeLastInterstitialShown.load(), timeBetweenAds)) {
        if (auto ad = interstitial.load())
            ad->Show();
        else
            engine::Log::Error(std::string(logtext::kNothingToShow) + "InterstitialAdObject");
        engine::Log::Info("InterstitialAdObject TEST prikazuje interstitial 2");
    }
    engine::Log::Info("InterstitialAdObjectTEST prikazuje interstitial 3");
}

void InterstitialAdObject::HandleOnAdOpened() {
    AdCurrentState(AdState::PresentedToUser);
    timeLastInterstitialShown.store(Now());
    CallAdShownWithSuccessCallbackOnMainThread(true);
}

void InterstitialAdObject::HandleOnAdClosed() {
    AdCurrentState(AdState::Closed);
    timeLastInterstitialShown.store(Now());
}

void InterstitialAdObject::HandleAdFailedToShow(const sdk::AdError&) {
    AdCurrentState(AdState::Closed);
    CallAdShownWithSuccessCallbackOnMainThread(false);
}

void InterstitialAdObject::HandleOnPaidEvent(const sdk::AdValue& value) {
    RaisePaid(value, NoteMediationAdapter(interstitial, mediationAdapterClassName));
}

void InterstitialAdObject::DestroyAdImplementation() {
    AdCurrentState(AdState::Destroyed);
    if (auto ad = interstitial.exchange(nullptr))
        ad->Destroy();
    else
        engine::Log::Info(std::string(logtext::kNothingToDestroy) + "InterstitialAdObject");
}

}  // namespace ads
