// One placement as the ad manager keeps it: the network's ad unit ID (also the
// key of its unit), what kind of ad it is, and the least time between two
// shows of an interstitial.
#pragma once

#include <string>

#include "ads/AdType.h"

namespace ads {

struct GameAdInfo {
    using AdType = ads::AdType;

    std::string adUnitID;
    AdType adType = AdType::None;
    /// Seconds; 0 means no limit.
    float timeBetweenAds = 0;

    GameAdInfo() = default;
    GameAdInfo(std::string adUnitId, AdType adType, float time)
        : adUnitID(std::move(adUnitId)), adType(adType), timeBetweenAds(time) {}

    /// "Interstitial ca-app-pub-.../123 0" for log lines.
    std::string ToString() const;
};

}  // namespace ads
