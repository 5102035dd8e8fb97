// The app-open unit: it loads through a completion and subscribes to the
// ad's events only when it shows it.
#include "ads/AppOpenAdObject.h"

#include "ads/AdLogTexts.h"
#include "engine/platform/Log.h"

namespace ads {

AppOpenAdObject::AppOpenAdObject(const ads::GameAdInfo& info, AdNetworks& n) : BaseAd(info, n) {}

void AppOpenAdObject::LoadAdImplementation() {
    AdCurrentState(AdState::InProcessOfLoading);
    networks.admob.LoadAppOpenAd(GameAdInfo().adUnitID, sdk::AdRequest{},
                                 Weakly(WeakSelf<AppOpenAdObject>(), &AppOpenAdObject::HandleOnAdLoaded));
}

void AppOpenAdObject::HandleOnAdLoaded(std::shared_ptr<sdk::AppOpenAd> ad,
                                       std::optional<sdk::AdError> error) {
    if (error) {
        engine::Log::Error("App open ad failed to load an ad with error : " + error->ToString());
        AdCurrentState(AdState::NotLoaded);
        return;
    }
    if (!ad) {
        engine::Log::Error("Unexpected error: App open ad load event fired with  null ad and null error.");
        return;
    }
    auto info = ad->GetResponseInfo();
    engine::Log::Info("App open ad loaded with response : " + (info ? info->ToString() : std::string()));
    _appOpenAd.store(ad);
    AdCurrentState(AdState::Loaded);
}

void AppOpenAdObject::ShowAdImplementation() {
    auto ad = _appOpenAd.load();
    if (!ad) {
        engine::Log::Error(std::string(logtext::kNothingToShow) + "AppOpenAdObject");
        return;
    }
    auto self = WeakSelf<AppOpenAdObject>();
    ad->onAdFullScreenContentClosed += Weakly(self, &AppOpenAdObject::HandleOnAdClosed);
    ad->onAdFullScreenContentFailed += Weakly(self, &AppOpenAdObject::HandleAdFailedToShow);
    ad->onAdFullScreenContentOpened += Weakly(self, &AppOpenAdObject::HandleOnAdOpened);
    ad->onAdPaid += Weakly(self, &AppOpenAdObject::HandleOnPaidEvent);
    ad->Show();
}

void AppOpenAdObject::HandleOnAdOpened() {
    AdCurrentState(AdState::PresentedToUser);
    CallAdShownWithSuccessCallbackOnMainThread(true);
}

void AppOpenAdObject::HandleOnAdClosed() {
    AdCurrentState(AdState::Closed);
}

void AppOpenAdObject::HandleAdFailedToShow(const sdk::AdError&) {
    AdCurrentState(AdState::Closed);
    CallAdShownWithSuccessCallbackOnMainThread(false);
}

void AppOpenAdObject::HandleOnPaidEvent(const sdk::AdValue& value) {
    RaisePaid(value, NoteMediationAdapter(_appOpenAd, mediationAdapterClassName));
}

void AppOpenAdObject::DestroyAdImplementation() {
    AdCurrentState(AdState::Destroyed);
    if (auto ad = _appOpenAd.exchange(nullptr))
        ad->Destroy();
    else
        engine::Log::Info(std::string(logtext::kNothingToDestroy) + "AppOpenAdObject");
}

}  // namespace ads
