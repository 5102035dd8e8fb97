// What the three AdMob full-screen units (interstitial, rewarded, app open)
// share: the load through the network's completion, the handlers of the ad's
// full-screen events, the paid event with the adapter known at payment, and
// the destroy of the kept ad. `Ad` is the SDK's ad class; each unit keeps the
// ad in a slot of its own name and hands the slot to this base, and adds
// only its show and what else is its own.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "ads/AdLogTexts.h"
#include "ads/BaseAd.h"
#include "ads/SharedSlot.h"
#include "engine/platform/Log.h"

namespace ads {

namespace admob {
inline void Load(sdk::AdMobSdk& s, const std::string& id, sdk::LoadCompletion<sdk::InterstitialAd> done) {
    s.LoadInterstitialAd(id, sdk::AdRequest{}, std::move(done));
}
inline void Load(sdk::AdMobSdk& s, const std::string& id, sdk::LoadCompletion<sdk::RewardedAd> done) {
    s.LoadRewardedAd(id, sdk::AdRequest{}, std::move(done));
}
inline void Load(sdk::AdMobSdk& s, const std::string& id, sdk::LoadCompletion<sdk::AppOpenAd> done) {
    s.LoadAppOpenAd(id, sdk::AdRequest{}, std::move(done));
}
}  // namespace admob

template <class Ad>
class AdMobFullScreenObject : public BaseAd, public ads::AdInterface {
public:
    ads::AdInterface& AdInterface() override { return *this; }

    /// The load's completion. An ad is kept and subscribed before Loaded is
    /// published, so a show that follows the state always finds it.
    virtual void HandleOnAdLoaded(std::shared_ptr<Ad> ad, std::optional<sdk::AdError> error) {
        if (error || !ad) {
            if (!error)
                engine::Log::Error(std::string(unitName) + ": the network answered the load with no ad");
            AdCurrentState(AdState::NotLoaded);
            return;
        }
        Subscribe(ad);
        kept.store(ad);
        AdCurrentState(AdState::Loaded);
    }
    void HandleOnAdOpened() {
        AdCurrentState(AdState::PresentedToUser);
        NoteShowTime();
        CallAdShownWithSuccessCallbackOnMainThread(true);
    }
    void HandleOnAdClosed() {
        AdCurrentState(AdState::Closed);
        NoteShowTime();
    }
    void HandleAdFailedToShow(const sdk::AdError&) {
        AdCurrentState(AdState::Closed);
        CallAdShownWithSuccessCallbackOnMainThread(false);
    }
    void HandleOnPaidEvent(const sdk::AdValue& value) {
        RaisePaid(value, NoteMediationAdapter(kept, mediationAdapterClassName));
    }
    void DestroyAdImplementation() override {
        AdCurrentState(AdState::Destroyed);
        if (auto ad = kept.exchange(nullptr))
            ad->Destroy();
        else
            engine::Log::Info(std::string(logtext::kNothingToDestroy) + unitName);
    }

    SharedText mediationAdapterClassName;

protected:
    /// `unitName` names the unit in its log lines; `slot` is the unit's own
    /// member that keeps the network's ad (read only after construction).
    AdMobFullScreenObject(const ads::GameAdInfo& info, AdNetworks& networks, const char* unitName,
                          SharedSlot<Ad>& slot)
        : BaseAd(info, networks), unitName(unitName), kept(slot) {}

    /// Asks the network for this unit's ad; the answer comes to `HandleOnAdLoaded`.
    void RequestAd() {
        admob::Load(networks.admob, GameAdInfo().adUnitID,
                    Weakly(WeakSelf<AdMobFullScreenObject>(), &AdMobFullScreenObject::HandleOnAdLoaded));
    }
    /// The ad's full-screen and paid events to this unit's handlers.
    void Subscribe(const std::shared_ptr<Ad>& ad) {
        auto self = WeakSelf<AdMobFullScreenObject>();
        ad->onAdFullScreenContentClosed += Weakly(self, &AdMobFullScreenObject::HandleOnAdClosed);
        ad->onAdFullScreenContentFailed += Weakly(self, &AdMobFullScreenObject::HandleAdFailedToShow);
        ad->onAdFullScreenContentOpened += Weakly(self, &AdMobFullScreenObject::HandleOnAdOpened);
        ad->onAdPaid += Weakly(self, &AdMobFullScreenObject::HandleOnPaidEvent);
    }
    /// The kept ad, or null with the refused show logged.
    std::shared_ptr<Ad> KeptForShow() const {
        auto ad = kept.load();
        if (!ad)
            engine::Log::Error(std::string(logtext::kNothingToShow) + unitName);
        return ad;
    }
    /// Runs when the ad opens or closes: a unit that paces its shows notes the time.
    virtual void NoteShowTime() {}

    const char* const unitName;

private:
    SharedSlot<Ad>& kept;
};

}  // namespace ads
