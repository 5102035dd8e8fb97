// The AdMob SDK on the simulated network: loads answer on the network thread
// after the set latency and fill, shown ads appear on the test-ad overlay,
// banners are strips at the bottom of the window. Every request goes to the
// request log with the request configuration in force.
#pragma once

#include <memory>
#include <mutex>

#include "ads/sdk/AdMobSdk.h"
#include "ads/simulated/SimulatedNetwork.h"

namespace ads::sdk {

class SimulatedAdMob : public AdMobSdk {
public:
    /// `consent` is the module `Consent()` hands out; it must outlive this SDK.
    SimulatedAdMob(SimulatedNetwork& network, ConsentModule& consent);

    void Initialize(std::function<void(const AdapterStatusMap&)> onInitialized) override;
    void SetRequestConfiguration(const RequestConfiguration& configuration) override;
    RequestConfiguration GetRequestConfiguration() const override;
    void ExecuteInUpdate(std::function<void()> action) override;
    void LoadAppOpenAd(const std::string& adUnitId, const AdRequest& request,
                       LoadCompletion<AppOpenAd> onLoaded) override;
    void LoadInterstitialAd(const std::string& adUnitId, const AdRequest& request,
                            LoadCompletion<InterstitialAd> onLoaded) override;
    void LoadRewardedAd(const std::string& adUnitId, const AdRequest& request,
                        LoadCompletion<RewardedAd> onLoaded) override;
    std::shared_ptr<BannerView> CreateBannerView(const std::string& adUnitId, AdSize size,
                                                 AdPosition position) override;
    AdSize CurrentOrientationAnchoredAdaptiveBannerAdSize(int width) override;
    ConsentModule& Consent() override { return consent; }

    /// The request log line of one request (also used for banners).
    void LogRequest(const std::string& type, const std::string& adUnitId);
    /// Why a load for `adUnitId` fails now, or empty when it fills; network thread.
    std::string LoadFailure(const std::string& adUnitId);

private:
    template <class Ad, class Made>
    void Load(const char* type, const std::string& adUnitId, LoadCompletion<Ad> onLoaded);

    SimulatedNetwork& network;
    ConsentModule& consent;
    mutable std::mutex configurationMutex;
    RequestConfiguration configuration;
};

}  // namespace ads::sdk
