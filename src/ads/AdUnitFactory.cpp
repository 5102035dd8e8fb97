// Picking the unit class by ad type.
#include "ads/AdUnitFactory.h"

#include "ads/AppOpenAdObject.h"
#include "ads/BannerAdObject.h"
#include "ads/InterstitialAdObject.h"
#include "ads/InterstitialAdObjectYandex.h"
#include "ads/RewardedVideoAdObject.h"
#include "ads/RewardedVideoAdObjectYandex.h"

namespace ads {

// Chooses the concrete unit from the placement's ad type and passes it the placement and the
// networks by reference. Both banner types share one class. There is no default label, so a
// compiler can warn when a new enumerator has no case; None and integers outside the list reach
// the final null, which the caller must check for.
std::shared_ptr<BaseAd> MakeAdUnit(const GameAdInfo& info, AdNetworks& n) {
    switch (info.adType) {
        case AdType::Interstitial:
            return std::make_shared<InterstitialAdObject>(info, n);
        case AdType::RegularBanner:
        case AdType::AdaptiveBanner:
            return std::make_shared<BannerAdObject>(info, n);
        case AdType::RewardedVideo:
            return std::make_shared<RewardedVideoAdObject>(info, n);
        case AdType::AppOpenAd:
            return std::make_shared<AppOpenAdObject>(info, n);
        case AdType::YandexInterstitial:
            return std::make_shared<InterstitialAdObjectYandex>(info, n);
        case AdType::YandexRewardedVideo:
            return std::make_shared<RewardedVideoAdObjectYandex>(info, n);
        case AdType::None:
            break;
    }
    return nullptr;
}

}  // namespace ads
