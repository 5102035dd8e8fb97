// The Yandex interstitial unit.
#include "ads/InterstitialAdObjectYandex.h"

#include "ads/InterstitialAdObject.h"

namespace ads {

// Connects a Yandex interstitial's events to unit states and paces its shows with the same
// interval test as the AdMob unit. Creating, requesting and showing the ad go through the
// YandexAdObject base, while this class adds the event wiring and the time stamps.
InterstitialAdObjectYandex::InterstitialAdObjectYandex(const ads::GameAdInfo& info, AdNetworks& n)
    : YandexAdObject(info, n, "InterstitialAdObjectYandex", "interstitial"),
      timeBetweenAds(info.timeBetweenAds),
      adUnitId(info.adUnitID) {}

void InterstitialAdObjectYandex::LoadAdImplementation() {
    auto ad = StartLoading([this] { return networks.yandex.CreateInterstitial(adUnitId); });
    if (!ad)
        return;
    auto self = WeakSelf<InterstitialAdObjectYandex>();
    // The handlers are attached before Request, so a quick answer already finds them.
    ad->onInterstitialLoaded += Weakly(self, &InterstitialAdObjectYandex::HandleOnAdLoaded);
    ad->onInterstitialFailedToLoad += Weakly(self, &InterstitialAdObjectYandex::HandleOnAdFailedToLoad);
    ad->onInterstitialShown += Weakly(self, &InterstitialAdObjectYandex::HandleOnAdOpened);
    ad->onInterstitialDismissed += Weakly(self, &InterstitialAdObjectYandex::HandleOnAdClosed);
    ad->onInterstitialFailedToShow += Weakly(self, &InterstitialAdObjectYandex::HandleAdFailedToShow);
    Request(interstitial, ad);
}

void InterstitialAdObjectYandex::ShowAdImplementation() {
    // This test comes before ShowKept, so a refused show leaves the kept ad as it is.
    if (!IntervalAllowsShow(Now(), timeLastInterstitialShown.load(), timeBetweenAds))
        return;
    ShowKept(interstitial);
}

void InterstitialAdObjectYandex::HandleOnAdOpened() {
    AdCurrentState(AdState::PresentedToUser);
    timeLastInterstitialShown.store(Now());
    CallAdShownWithSuccessCallbackOnMainThread(true);
}

void InterstitialAdObjectYandex::HandleOnAdClosed() {
    AdCurrentState(AdState::Closed);
    // The close overwrites the stamp made on opening, so time spent in the ad does not count
    // towards the interval.
    timeLastInterstitialShown.store(Now());
}

}  // namespace ads
