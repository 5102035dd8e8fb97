// The banner unit: a new bottom banner view per load, hidden at once, shown
// and hidden on request.
#include "ads/BannerAdObject.h"

#include "ads/AdLogTexts.h"
#include "engine/platform/Log.h"

namespace ads {

// Drives one AdMob banner view through its life, with the unit's state as the thread that links
// the methods. A load creates the view, hooks its events to the handlers, keeps it in the shared
// `banner` slot, requests an ad and hides the view. The handlers turn network events into states,
// which decide in BaseAd::LoadAd whether another load may start. Show and hide act on whatever
// view the slot holds, and destroy empties it.
BannerAdObject::BannerAdObject(const ads::GameAdInfo& info, AdNetworks& n)
    : BaseAd(info, n), bannerType(info.adType) {}

void BannerAdObject::LoadAdImplementation() {
    engine::Log::Info("TEST Ucitava baner 1");
    AdCurrentState(AdState::InProcessOfLoading);
    sdk::AdSize size =
        bannerType == AdType::AdaptiveBanner
            ? networks.admob.CurrentOrientationAnchoredAdaptiveBannerAdSize(sdk::AdSize::FullWidth)
            : sdk::AdSize::Banner();
    auto view = networks.admob.CreateBannerView(GameAdInfo().adUnitID, size, sdk::AdPosition::Bottom);
    // Going back to NotLoaded matters here: BaseAd::LoadAd returns early while the state is
    // InProcessOfLoading, so without it no later load could start.
    if (!view) {
        engine::Log::Error("BannerAdObject: the network made no banner view");
        AdCurrentState(AdState::NotLoaded);
        return;
    }
    auto self = WeakSelf<BannerAdObject>();
    // The handlers are attached and the view stored before LoadAd, so an event raised during the
    // request already finds both.
    view->onBannerAdLoaded += Weakly(self, &BannerAdObject::HandleOnAdLoaded);
    view->onBannerAdLoadFailed += Weakly(self, &BannerAdObject::HandleOnAdFailedToLoad);
    view->onAdFullScreenContentOpened += Weakly(self, &BannerAdObject::HandleOnAdOpened);
    view->onAdFullScreenContentClosed += Weakly(self, &BannerAdObject::HandleOnAdClosed);
    view->onAdPaid += Weakly(self, &BannerAdObject::HandleOnPaidEvent);
    banner.store(view);
    view->LoadAd(sdk::AdRequest{});
    view->Hide();
    engine::Log::Info("TEST Ucitava baner 2");
}

void BannerAdObject::HandleOnAdLoaded() {
    AdCurrentState(AdState::Loaded);
}

void BannerAdObject::HandleOnAdFailedToLoad(const sdk::AdError&) {
    AdCurrentState(AdState::NotLoaded);
}

void BannerAdObject::HandleOnAdOpened() {}

// Closed makes the next BaseAd::LoadAd destroy this view before it asks for a new one.
void BannerAdObject::HandleOnAdClosed() {
    AdCurrentState(AdState::Closed);
}

void BannerAdObject::HandleOnPaidEvent(const sdk::AdValue& value) {
    RaisePaid(value, NoteMediationAdapter(banner, mediationAdapterClassName));
}

void BannerAdObject::ShowAdImplementation() {
    engine::Log::Info("TEST Prikazuje baner 1");
    if (auto view = banner.load()) {
        view->Show();
        CallAdShownWithSuccessCallbackOnMainThread(true);
    } else {
        engine::Log::Error(std::string(logtext::kNothingToShow) + "BannerAdObject");
    }
    engine::Log::Info("TEST Prikazuje baner 2");
}

void BannerAdObject::HideAdImplementation() {
    if (auto view = banner.load())
        view->Hide();
}

void BannerAdObject::DestroyAdImplementation() {
    AdCurrentState(AdState::Destroyed);
    // The exchange takes the view out of the slot in one step, so a second destroy finds null and
    // just logs.
    if (auto view = banner.exchange(nullptr))
        view->Destroy();
    else
        engine::Log::Info(std::string(logtext::kNothingToDestroy) + "BannerAdObject");
}

}  // namespace ads
