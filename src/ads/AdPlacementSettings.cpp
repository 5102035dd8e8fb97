// Reading and writing a placement's JSON. Every member is checked for its kind
// before it is used: remote values come from outside the game.
#include "ads/AdPlacementSettings.h"

#include <cmath>
#include <limits>
#include <map>
#include <memory>
#include <type_traits>

#include "common/BoundedJson.h"
#include "engine/platform/Log.h"
#include "engine/storage/Resources.h"

namespace ads {
namespace {
// Turns a placement into JSON and merges JSON back into one, member by member. Text is first
// parsed under the size limit here, then LoadFromObject hands each member to the reader for its
// kind; a reader leaves the field alone when the member is absent and logs a refusal when the
// value does not fit. Asset keeps one shared placement per resource path, so a later LoadFromJson
// on it is seen by everyone who holds the reference.
constexpr std::size_t kMaxPlacementJson = 16 * 1024;

void Refused(const std::string& id, const std::string& member, const char* wanted) {
    engine::Log::Warning("AdPlacementSettings " + id + ": member \"" + member + "\" is not " + wanted +
                         "; kept");
}

// A string or bool member: taken when it is of that kind, else logged and left.
template <class T>
void ReadPlain(const nlohmann::json& doc, const char* name, T& field, const std::string& id) {
    auto it = doc.find(name);
    if (it == doc.end())
        return;
    // T is bool or std::string in this file; a field of another kind needs its own reader like the
    // two below. The kind is tested first because get<T>() throws on a mismatch.
    bool fits = std::is_same_v<T, bool> ? it->is_boolean() : it->is_string();
    if (fits)
        field = it->get<T>();
    else
        Refused(id, name, std::is_same_v<T, bool> ? "true or false" : "a string");
}

// Takes an integer that fits the enum's 32-bit storage: 3 gives RewardedVideo and 99 is stored as
// it is, while 3.5 and 3000000000 are refused and leave the field unchanged.
void ReadType(const nlohmann::json& doc, const char* name, AdType& field, const std::string& id) {
    auto it = doc.find(name);
    if (it == doc.end())
        return;
    // An unknown integer is kept as it is: the ad code ignores types it does not know.
    if (it->is_number_integer() && it->get<std::int64_t>() >= std::numeric_limits<std::int32_t>::min() &&
        it->get<std::int64_t>() <= std::numeric_limits<std::int32_t>::max())
        field = static_cast<AdType>(it->get<std::int64_t>());
    else if (it->is_number_unsigned() && it->get<std::uint64_t>() <= std::numeric_limits<std::int32_t>::max())
        field = static_cast<AdType>(it->get<std::uint64_t>());
    else
        Refused(id, name, "an ad type number");
}

void ReadSeconds(const nlohmann::json& doc, const char* name, float& field, const std::string& id) {
    auto it = doc.find(name);
    if (it == doc.end())
        return;
    // A value that is not a number becomes NaN and fails the isfinite test, so a wrong kind and a
    // wrong range share one refusal. 0 and 30.5 pass; -1 and 2e7 keep the old value.
    double v = it->is_number() ? it->get<double>() : std::nan("");
    if (std::isfinite(v) && v >= 0 && v <= 1e7)
        field = static_cast<float>(v);
    else
        Refused(id, name, "a number of seconds");
}
}  // namespace

// The names here must match those read in LoadFromObject, or a written placement would not read
// back whole.
nlohmann::ordered_json AdPlacementSettings::ToJson() const {
    return nlohmann::ordered_json{
        {"remoteConfigId", remoteConfigId},
        {"uniqueId", uniqueId},
        {"adUnitID", adUnitID},
        {"adUnitYandexID", adUnitYandexID},
        {"adUnitID_IOS", adUnitID_IOS},
        {"adUnitYandexID_IOS", adUnitYandexID_IOS},
        {"isEnabled", isEnabled},
        {"adType", static_cast<std::int32_t>(adType)},
        {"adTypeYandex", static_cast<std::int32_t>(adTypeYandex)},
        {"timeBetweenAds", timeBetweenAds},
        {"adUnitIDNative", adUnitIDNative},
        {"adUnitIDNative_IOS", adUnitIDNative_IOS},
        {"nativeIsFirst", nativeIsFirst},
    };
}

std::string AdPlacementSettings::GetJson() const {
    return ToJson().dump();
}

bool AdPlacementSettings::LoadFromJson(const std::string& json) {
    std::string why;
    auto doc = common::ParseBoundedJson(json, why, {kMaxPlacementJson, 4});
    // Two refusals meet here, both before a field is touched: text the parser rejected, and valid
    // JSON such as [1] that is not an object.
    if (!doc || !doc->is_object()) {
        engine::Log::Error("AdPlacementSettings " + remoteConfigId + ": placement JSON refused (" +
                           (doc ? std::string("not an object") : why) + "); values kept");
        return false;
    }
    LoadFromObject(*doc);
    return true;
}

void AdPlacementSettings::LoadFromObject(const nlohmann::json& doc) {
    if (!doc.is_object())
        return;
    // Copied because the next line may overwrite remoteConfigId; refusals of later members then
    // still name the placement by the ID it had before.
    const std::string id = remoteConfigId;
    ReadPlain(doc, "remoteConfigId", remoteConfigId, id);
    ReadPlain(doc, "uniqueId", uniqueId, id);
    ReadPlain(doc, "adUnitID", adUnitID, id);
    ReadPlain(doc, "adUnitYandexID", adUnitYandexID, id);
    ReadPlain(doc, "adUnitID_IOS", adUnitID_IOS, id);
    ReadPlain(doc, "adUnitYandexID_IOS", adUnitYandexID_IOS, id);
    ReadPlain(doc, "isEnabled", isEnabled, id);
    ReadType(doc, "adType", adType, id);
    ReadType(doc, "adTypeYandex", adTypeYandex, id);
    ReadSeconds(doc, "timeBetweenAds", timeBetweenAds, id);
    ReadPlain(doc, "adUnitIDNative", adUnitIDNative, id);
    ReadPlain(doc, "adUnitIDNative_IOS", adUnitIDNative_IOS, id);
    ReadPlain(doc, "nativeIsFirst", nativeIsFirst, id);
}

AdPlacementSettings& AdPlacementSettings::Asset(const std::string& resourcePath) {
    static std::map<std::string, std::unique_ptr<AdPlacementSettings>> assets;
    auto& slot = assets[resourcePath];
    if (!slot) {
        // Stored before the text is read, so a missing or refused asset leaves a default placement
        // in the map, and later calls return it without reading or logging again.
        slot = std::make_unique<AdPlacementSettings>();
        auto text = engine::Resources::LoadText(resourcePath);
        if (!text)
            engine::Log::Error("AdPlacementSettings: asset " + resourcePath + " is missing");
        else
            slot->LoadFromJson(*text);
    }
    return *slot;
}

}  // namespace ads
