// The ad objects of the AdMob SDK: the three full-screen kinds (app-open,
// interstitial, rewarded) and the banner view. Their events may be raised on
// a thread other than the main one; a handler that touches game state moves
// its work to the main thread itself.
#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "ads/sdk/AdMobTypes.h"
#include "ads/sdk/SdkEvent.h"

namespace ads::sdk {

/// What every full-screen AdMob ad reports once it is asked to show.
class FullScreenAd {
public:
    virtual ~FullScreenAd() = default;

    SdkEvent<> onAdFullScreenContentOpened;
    SdkEvent<> onAdFullScreenContentClosed;
    SdkEvent<const AdError&> onAdFullScreenContentFailed;
    SdkEvent<const AdValue&> onAdPaid;

    /// Releases the ad; it raises nothing afterwards.
    virtual void Destroy() = 0;
    /// About the served ad; empty when the network gave none.
    virtual std::optional<ResponseInfo> GetResponseInfo() const = 0;
};

class AppOpenAd : public FullScreenAd {
public:
    virtual void Show() = 0;
};

class InterstitialAd : public FullScreenAd {
public:
    virtual void Show() = 0;
};

class RewardedAd : public FullScreenAd {
public:
    /// Whether the ad is still there to be shown (not shown before, not destroyed).
    virtual bool CanShowAd() const = 0;
    /// Shows the ad; `onUserEarnedReward` is called when the player has earned it.
    virtual void Show(std::function<void(const Reward&)> onUserEarnedReward) = 0;
};

/// A banner at a fixed place on the screen. It loads on `LoadAd`, is shown or
/// hidden on request, and keeps its place across scenes until destroyed.
class BannerView {
public:
    virtual ~BannerView() = default;

    SdkEvent<> onBannerAdLoaded;
    SdkEvent<const AdError&> onBannerAdLoadFailed;
    SdkEvent<> onAdFullScreenContentOpened;
    SdkEvent<> onAdFullScreenContentClosed;
    SdkEvent<const AdValue&> onAdPaid;

    virtual void LoadAd(const AdRequest& request) = 0;
    virtual void Show() = 0;
    virtual void Hide() = 0;
    virtual void Destroy() = 0;
    virtual std::optional<ResponseInfo> GetResponseInfo() const = 0;
};

/// The completion of a full-screen load: an ad, or an error (a faulty network
/// could hand neither).
template <class Ad>
using LoadCompletion = std::function<void(std::shared_ptr<Ad> ad, std::optional<AdError> error)>;

}  // namespace ads::sdk
