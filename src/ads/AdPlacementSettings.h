// One ad placement as the deployment authors it, for both networks and both
// platforms. Remote configuration can overwrite it: LoadFromJson changes only
// the members present in the text and keeps the rest, so a studio can publish
// just the field it wants to change. The JSON names the members exactly as the
// fields below; the ad types travel as their integer values.
#pragma once

#include <nlohmann/json.hpp>
#include <string>

#include "ads/AdType.h"

namespace ads {

class AdPlacementSettings {
public:
    std::string remoteConfigId;
    std::string uniqueId;
    std::string adUnitID;
    std::string adUnitYandexID;
    std::string adUnitID_IOS;
    std::string adUnitYandexID_IOS;
    bool isEnabled = true;
    AdType adType = AdType::None;
    AdType adTypeYandex = AdType::None;
    float timeBetweenAds = 0;
    std::string adUnitIDNative;
    std::string adUnitIDNative_IOS;
    bool nativeIsFirst = true;

    /// The placement as one JSON object, one member per field.
    std::string GetJson() const;
    nlohmann::ordered_json ToJson() const;
    /// Overwrites the fields whose members are present. A text that is not a
    /// JSON object, or a member of the wrong kind, is logged and changes
    /// nothing of that field. Returns false when the text was refused whole.
    bool LoadFromJson(const std::string& json);
    /// The same from an already parsed object (deployment assets).
    void LoadFromObject(const nlohmann::json& doc);

    /// The deployment's placement asset at a resource path ("AdPlacements/InterstitialStart"),
    /// loaded once per run and shared by everyone who asks, as the assets of a
    /// scene are. A missing or broken asset gives an empty placement (type None,
    /// so nothing is loaded for it) and one log line.
    static AdPlacementSettings& Asset(const std::string& resourcePath);
};

}  // namespace ads
