// What the two Yandex units share: the network's load events move the state,
// a new network ad is made and subscribed per load, and a show or destroy with
// no network ad is logged with the unit's name. `NetworkAd` is the SDK's ad
// class (interstitial or rewarded); each unit keeps its own slot for it.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "ads/AdLogTexts.h"
#include "ads/BaseAd.h"
#include "ads/SharedSlot.h"
#include "engine/platform/Log.h"

namespace ads {

template <class NetworkAd>
class YandexAdObject : public BaseAd, public ads::AdInterface {
public:
    ads::AdInterface& AdInterface() override { return *this; }

    void HandleOnAdLoaded() { AdCurrentState(AdState::Loaded); }
    void HandleOnAdFailedToLoad(const sdk::YandexAdFailure&) { AdCurrentState(AdState::NotLoaded); }

    /// Never set.
    const std::string mediationAdapterClassName;

protected:
    /// `unitName` names the unit in its log lines, `adName` the network ad it makes.
    YandexAdObject(const ads::GameAdInfo& info, AdNetworks& networks, const char* unitName,
                   const char* adName)
        : BaseAd(info, networks), unitName(unitName), adName(adName) {}

    /// Marks the unit loading and returns `ad`, the network's new ad, or null
    /// (logged, the unit back to not loaded) when the network made none.
    std::shared_ptr<NetworkAd> StartLoading(const std::function<std::shared_ptr<NetworkAd>()>& make) {
        AdCurrentState(AdState::InProcessOfLoading);
        auto ad = make();
        if (!ad) {
            engine::Log::Error(std::string(unitName) + ": the network made no " + adName);
            AdCurrentState(AdState::NotLoaded);
        }
        return ad;
    }
    /// Keeps the subscribed ad in `slot` and requests it.
    void Request(SharedSlot<NetworkAd>& slot, const std::shared_ptr<NetworkAd>& ad) {
        slot.store(ad);
        ad->LoadAd(sdk::YandexAdRequest{});
    }
    void ShowKept(const SharedSlot<NetworkAd>& slot) {
        if (auto ad = slot.load())
            ad->Show();
        else
            engine::Log::Error(std::string(logtext::kNothingToShow) + unitName);
    }
    void DestroyKept(SharedSlot<NetworkAd>& slot) {
        AdCurrentState(AdState::Destroyed);
        if (auto ad = slot.exchange(nullptr))
            ad->Destroy();
        else
            engine::Log::Info(std::string(logtext::kNothingToDestroy) + unitName);
    }
    /// A show that failed: the unit counts as closed and the caller hears no.
    void ShowFailed() {
        AdCurrentState(AdState::Closed);
        CallAdShownWithSuccessCallbackOnMainThread(false);
    }

private:
    const char* unitName;
    const char* adName;
};

}  // namespace ads
