// What the game calls on the AdMob SDK: start it, set the request
// configuration every later request carries, bring work to the main thread,
// load the full-screen ads, make banner views, and reach the consent module.
// The desktop game runs it on the simulated network; tests use a double.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "ads/sdk/AdMobAds.h"
#include "ads/sdk/AdMobTypes.h"
#include "ads/sdk/ConsentModule.h"

namespace ads::sdk {

class AdMobSdk {
public:
    virtual ~AdMobSdk() = default;

    /// Starts the SDK; the completion (off the main thread) gets every mediation adapter's state.
    virtual void Initialize(std::function<void(const AdapterStatusMap& adapters)> onInitialized) = 0;
    virtual void SetRequestConfiguration(const RequestConfiguration& configuration) = 0;
    virtual RequestConfiguration GetRequestConfiguration() const = 0;

    /// Queues an action that runs on the main thread at the next frame update;
    /// callable from any thread.
    virtual void ExecuteInUpdate(std::function<void()> action) = 0;

    /// Each load ends in exactly one call of its completion.
    virtual void LoadAppOpenAd(const std::string& adUnitId, const AdRequest& request,
                               LoadCompletion<AppOpenAd> onLoaded) = 0;
    virtual void LoadInterstitialAd(const std::string& adUnitId, const AdRequest& request,
                                    LoadCompletion<InterstitialAd> onLoaded) = 0;
    virtual void LoadRewardedAd(const std::string& adUnitId, const AdRequest& request,
                                LoadCompletion<RewardedAd> onLoaded) = 0;

    /// A banner view for the ad unit, hidden or shown as the network places it
    /// until told; it loads only on its own `LoadAd`.
    virtual std::shared_ptr<BannerView> CreateBannerView(const std::string& adUnitId, AdSize size,
                                                         AdPosition position) = 0;
    /// The anchored adaptive banner size for the current orientation at `width`
    /// points (`AdSize::FullWidth` for the whole screen width).
    virtual AdSize CurrentOrientationAnchoredAdaptiveBannerAdSize(int width) = 0;

    virtual ConsentModule& Consent() = 0;
};

}  // namespace ads::sdk
