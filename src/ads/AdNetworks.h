// The two ad networks' SDKs as the ad units reach them. The services set-up
// hands one of these to the ad manager, which hands it to every unit it makes;
// the AdMob SDK also lends its main-thread executor to the Yandex units.
#pragma once

#include "ads/sdk/AdMobSdk.h"
#include "ads/sdk/YandexSdk.h"

namespace ads {

struct AdNetworks {
    sdk::AdMobSdk& admob;
    sdk::YandexSdk& yandex;
};

}  // namespace ads
