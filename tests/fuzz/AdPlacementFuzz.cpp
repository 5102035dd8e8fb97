// A placement's JSON, from the deployment assets or a remote value: whatever is
// taken in, the placement's own JSON loads back into the same placement.
// Links: faceoff_ads
// Seeds: assets/AdPlacements
#include "ads/AdPlacementSettings.h"
#include "support/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::Quiet();
    ads::AdPlacementSettings placement;
    placement.remoteConfigId = "interstitial_start";
    placement.adUnitID = "ca-app-pub-0000000000000000/1000000001";
    placement.adType = ads::AdType::Interstitial;
    std::string authored = placement.GetJson();
    if (!placement.LoadFromJson(fuzz::Text(data, size)))
        fuzz::Check(placement.GetJson() == authored, "a refused text changes nothing");
    ads::AdPlacementSettings copy;
    fuzz::Check(copy.LoadFromJson(placement.GetJson()), "the placement's own JSON is taken");
    fuzz::Check(copy.GetJson() == placement.GetJson(), "the placement reads back the same");
    return 0;
}
