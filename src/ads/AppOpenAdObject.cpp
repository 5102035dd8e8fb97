// The app-open unit: its load logs what the network answered.
#include "ads/AppOpenAdObject.h"

namespace ads {

// Takes one app-open ad from request to show, with the loaded ad passed from the completion to the
// show through a shared slot.
AppOpenAdObject::AppOpenAdObject(const ads::GameAdInfo& info, AdNetworks& n)
    : AdMobFullScreenObject(info, n, "AppOpenAdObject", _appOpenAd) {}

void AppOpenAdObject::LoadAdImplementation() {
    // Published before the request, so a completion that comes at once is not overwritten by the
    // loading state.
    AdCurrentState(AdState::InProcessOfLoading);
    RequestAd();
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
    // Stored before Loaded is published, so a show started by that state finds the ad.
    _appOpenAd.store(ad);
    AdCurrentState(AdState::Loaded);
}

void AppOpenAdObject::ShowAdImplementation() {
    auto ad = KeptForShow();
    if (!ad)
        return;
    Subscribe(ad);
    ad->Show();
}

}  // namespace ads
