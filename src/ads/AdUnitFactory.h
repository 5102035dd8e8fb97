// The unit class for each ad type: AdMob app-open, banner (regular and
// adaptive), interstitial and rewarded; Yandex interstitial and rewarded.
#pragma once

#include <memory>

#include "ads/AdNetworks.h"
#include "ads/BaseAd.h"
#include "ads/GameAdInfo.h"

namespace ads {

/// A new unit for the placement, or null for `None` and unknown types.
std::shared_ptr<BaseAd> MakeAdUnit(const GameAdInfo& info, AdNetworks& networks);

}  // namespace ads
