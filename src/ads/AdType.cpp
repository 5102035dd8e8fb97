// Names and groups of the ad types, and the placement record's log text.
#include "ads/AdType.h"

#include <string>

#include "ads/GameAdInfo.h"

namespace ads {

// Gives the ad types their log names and sorts them into full-screen and banner groups by plain
// comparison, with no state kept. The placement record's log text builds on those names.
const char* AdTypeName(AdType type) {
    switch (type) {
        case AdType::None:
            return "None";
        case AdType::Interstitial:
            return "Interstitial";
        case AdType::RegularBanner:
            return "RegularBanner";
        case AdType::RewardedVideo:
            return "RewardedVideo";
        case AdType::AppOpenAd:
            return "AppOpenAd";
        case AdType::AdaptiveBanner:
            return "AdaptiveBanner";
        case AdType::YandexInterstitial:
            return "YandexInterstitial";
        case AdType::YandexRewardedVideo:
            return "YandexRewardedVideo";
    }
    // Reached by integers without an enumerator, which placement JSON can bring in.
    return "None";
}

// AdsManager.cpp tests for the same group with its own list, IsFullScreenInListenerOrder; a new
// full-screen type has to go into both.
bool IsFullScreen(AdType type) {
    return type == AdType::Interstitial || type == AdType::RewardedVideo || type == AdType::AppOpenAd ||
           type == AdType::YandexInterstitial || type == AdType::YandexRewardedVideo;
}

bool IsBanner(AdType type) {
    return type == AdType::RegularBanner || type == AdType::AdaptiveBanner;
}

std::string GameAdInfo::ToString() const {
    return std::string(AdTypeName(adType)) + " " + adUnitID + " " + std::to_string(timeBetweenAds);
}

}  // namespace ads
