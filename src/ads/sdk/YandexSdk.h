// What the game calls on the Yandex SDK: tell it whether the user consented
// and whether the user is a child, and make interstitial and rewarded ads that
// load, show and are destroyed.
// Events may be raised on a thread other than the main one.
#pragma once

#include <memory>
#include <string>

#include "ads/sdk/AdMobTypes.h"
#include "ads/sdk/SdkEvent.h"

namespace ads::sdk {

/// A request built with no options.
struct YandexAdRequest {};

struct YandexAdFailure {
    std::string message;
};

class YandexInterstitial {
public:
    virtual ~YandexInterstitial() = default;

    SdkEvent<> onInterstitialLoaded;
    SdkEvent<const YandexAdFailure&> onInterstitialFailedToLoad;
    SdkEvent<> onInterstitialShown;
    SdkEvent<> onInterstitialDismissed;
    SdkEvent<const YandexAdFailure&> onInterstitialFailedToShow;

    virtual void LoadAd(const YandexAdRequest& request) = 0;
    virtual void Show() = 0;
    virtual void Destroy() = 0;
};

class YandexRewardedAd {
public:
    virtual ~YandexRewardedAd() = default;

    SdkEvent<> onRewardedAdLoaded;
    SdkEvent<const YandexAdFailure&> onRewardedAdFailedToLoad;
    SdkEvent<> onRewardedAdShown;
    SdkEvent<const Reward&> onRewarded;
    SdkEvent<> onRewardedAdDismissed;
    /// Raised when a show fails; the game's rewarded unit does not listen to it.
    SdkEvent<const YandexAdFailure&> onRewardedAdFailedToShow;

    virtual void LoadAd(const YandexAdRequest& request) = 0;
    virtual void Show() = 0;
    virtual void Destroy() = 0;
};

class YandexSdk {
public:
    virtual ~YandexSdk() = default;
    virtual void SetUserConsent(bool consent) = 0;
    /// Marks every later request as coming from a child (the network's age-restricted-user
    /// flag for child-directed traffic). An SDK binding without the flag ignores it.
    virtual void SetAgeRestrictedUser(bool /*ageRestricted*/) {}
    virtual std::shared_ptr<YandexInterstitial> CreateInterstitial(const std::string& adUnitId) = 0;
    virtual std::shared_ptr<YandexRewardedAd> CreateRewardedAd(const std::string& adUnitId) = 0;
};

}  // namespace ads::sdk
