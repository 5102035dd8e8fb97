// The kinds of ad a placement can ask for, with their stored integer values
// (placement JSON carries them as numbers), and the two groups the ad code
// tests for: full-screen ads mute the game and reload on close, banners stay.
#pragma once

#include <cstdint>

namespace ads {

enum class AdType : std::int32_t {
    None = 0,
    Interstitial = 1,
    RegularBanner = 2,
    RewardedVideo = 3,
    AppOpenAd = 4,
    AdaptiveBanner = 5,
    YandexInterstitial = 6,
    YandexRewardedVideo = 7,
};

/// The enumerator's name ("Interstitial"); "None" for values outside the list.
const char* AdTypeName(AdType type);
bool IsFullScreen(AdType type);
bool IsBanner(AdType type);

}  // namespace ads
