// The AdMob app-open unit. A load whose completion brings neither an ad nor
// an error is logged and leaves the unit loading, so later loads are ignored.
#pragma once

#include <optional>

#include "ads/BaseAd.h"
#include "ads/SharedSlot.h"

namespace ads {

class AppOpenAdObject : public BaseAd, public ads::AdInterface {
public:
    AppOpenAdObject(const ads::GameAdInfo& info, AdNetworks& networks);
    ads::AdInterface& AdInterface() override { return *this; }

    void LoadAdImplementation() override;
    void ShowAdImplementation() override;
    void DestroyAdImplementation() override;

    void HandleOnAdLoaded(std::shared_ptr<sdk::AppOpenAd> ad, std::optional<sdk::AdError> error);
    void HandleOnAdOpened();
    void HandleOnAdClosed();
    void HandleAdFailedToShow(const sdk::AdError& error);
    void HandleOnPaidEvent(const sdk::AdValue& value);

    SharedText mediationAdapterClassName;
    SharedSlot<sdk::AppOpenAd> _appOpenAd;
};

}  // namespace ads
