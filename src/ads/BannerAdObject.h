// The AdMob banner unit, standard (320 x 50) or anchored adaptive at full
// width. A loaded banner stays hidden until shown; showing and hiding never
// change its state, and a show is answered true at once.
#pragma once

#include "ads/BaseAd.h"
#include "ads/SharedSlot.h"

namespace ads {

class BannerAdObject : public BaseAd, public ads::AdInterface, public AdaptiveBannerInterface {
public:
    BannerAdObject(const ads::GameAdInfo& info, AdNetworks& networks);
    ads::AdInterface& AdInterface() override { return *this; }

    void LoadAdImplementation() override;
    void ShowAdImplementation() override;
    void DestroyAdImplementation() override;
    void HideAdImplementation() override;

    void HandleOnAdLoaded();
    void HandleOnAdFailedToLoad(const sdk::AdError& error);
    void HandleOnAdOpened();
    void HandleOnAdClosed();
    void HandleOnPaidEvent(const sdk::AdValue& value);

    const AdType bannerType;
    SharedText mediationAdapterClassName;
    SharedSlot<sdk::BannerView> banner;
};

}  // namespace ads
