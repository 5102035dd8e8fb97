// The AdMob interstitial unit: it subscribes to the ad's events as soon as
// the ad has loaded, and paces its shows by `timeBetweenAds`.
#include "ads/InterstitialAdObject.h"

#include "engine/storage/NumberText.h"

namespace ads {
// Paces and runs the AdMob interstitial: a load marks the unit busy and requests an ad, and a show
// first has to pass the interval test against the time of the last open or close.
bool IntervalAllowsShow(float now, float timeLastInterstitialShown, float timeBetweenAds) {
    // With an interval of 30 and a last show at 100, 130 is refused and 130.5 passes.
    if (now - timeLastInterstitialShown > timeBetweenAds)
        return true;
    engine::Log::Error(logtext::kIntervalRefused + engine::ShortestText(timeBetweenAds));
    return false;
}

// Bases are built before members, so the base constructor may bind `interstitial` but must not use
// it yet.
InterstitialAdObject::InterstitialAdObject(const ads::GameAdInfo& info, AdNetworks& n)
    : AdMobFullScreenObject(info, n, "InterstitialAdObject", interstitial),
      timeBetweenAds(info.timeBetweenAds) {}

void InterstitialAdObject::LoadAdImplementation() {
    engine::Log::Info("InterstitialAdObject TEST Ucitava interstitial 1");
    AdCurrentState(AdState::InProcessOfLoading);
    RequestAd();
    engine::Log::Info("InterstitialAdObject TEST Ucitava interstitial 2");
}

void InterstitialAdObject::ShowAdImplementation() {
    engine::Log::Info("InterstitialAdObject TEST prikazuje interstitial 1");
    if (IntervalAllowsShow(Now(), timeLastInterstitialShown.load(), timeBetweenAds)) {
        if (auto ad = KeptForShow())
            ad->Show();
        engine::Log::Info("InterstitialAdObject TEST prikazuje interstitial 2");
    }
    engine::Log::Info("InterstitialAdObjectTEST prikazuje interstitial 3");
}

}  // namespace ads
