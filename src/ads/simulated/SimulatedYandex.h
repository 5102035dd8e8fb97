// The Yandex SDK on the simulated network: interstitial and rewarded ads that
// load after the set latency and fill and show on the test-ad overlay. Its
// requests go to the request log with the user's consent and the
// age-restricted flag as last told.
#pragma once

#include <atomic>

#include "ads/sdk/YandexSdk.h"
#include "ads/simulated/SimulatedNetwork.h"

namespace ads::sdk {

class SimulatedYandex : public YandexSdk {
public:
    explicit SimulatedYandex(SimulatedNetwork& network) : network(network) {}

    void SetUserConsent(bool consent) override;
    void SetAgeRestrictedUser(bool ageRestricted) override;
    std::shared_ptr<YandexInterstitial> CreateInterstitial(const std::string& adUnitId) override;
    std::shared_ptr<YandexRewardedAd> CreateRewardedAd(const std::string& adUnitId) override;

    void LogRequest(const std::string& type, const std::string& adUnitId);
    /// Why a load fails now, or empty when it fills; network thread.
    std::string LoadFailure(const std::string& adUnitId);

private:
    SimulatedNetwork& network;
    /// 0 not told, 1 no consent, 2 consent.
    std::atomic<int> consent{0};
    /// The same for the age-restricted flag.
    std::atomic<int> ageRestricted{0};
};

}  // namespace ads::sdk
