// Placement JSON: the written form, partial overwrites from remote values, and
// texts that must change nothing.
#include <gtest/gtest.h>

#include "ads/AdPlacementSettings.h"
#include "ads/GameAdInfo.h"
#include "engine/platform/Log.h"

using ads::AdPlacementSettings;
using ads::AdType;

namespace {
// Fields left unset here keep the struct's defaults, and the JSON test leans on that: it expects
// isEnabled to be true and adUnitID_IOS to be empty though neither is assigned.
AdPlacementSettings Authored() {
    AdPlacementSettings s;
    s.remoteConfigId = "interstitial_start";
    s.uniqueId = "start";
    s.adUnitID = "ca-app-pub-1/1";
    s.adUnitYandexID = "R-M-1";
    s.adType = AdType::Interstitial;
    s.adTypeYandex = AdType::YandexInterstitial;
    s.timeBetweenAds = 30;
    s.nativeIsFirst = false;
    return s;
}
}  // namespace

TEST(AdPlacementSettings, JsonNamesEveryFieldAndTypesAsIntegers) {
    auto j = nlohmann::json::parse(Authored().GetJson());
    // The exact count makes a member added to or dropped from the written form fail here, even if
    // no other line checks it by name.
    EXPECT_EQ(j.size(), 13u);
    // Types are written as their enum numbers, Interstitial as 1 and YandexInterstitial as 6, so
    // renumbering AdType would change the meaning of JSON already written.
    EXPECT_EQ(j["adType"], 1);
    EXPECT_EQ(j["adTypeYandex"], 6);
    EXPECT_EQ(j["isEnabled"], true);
    EXPECT_EQ(j["nativeIsFirst"], false);
    EXPECT_EQ(j["timeBetweenAds"], 30.0);
    EXPECT_EQ(j["adUnitID_IOS"], "");
    EXPECT_EQ(j["remoteConfigId"], "interstitial_start");
}

TEST(AdPlacementSettings, RoundTripKeepsEveryValue) {
    AdPlacementSettings a = Authored();
    a.adUnitIDNative_IOS = "n-ios";
    a.isEnabled = false;
    // Starts from defaults, so a field that was written but not read back would show up as a
    // difference in the second text.
    AdPlacementSettings b;
    ASSERT_TRUE(b.LoadFromJson(a.GetJson()));
    EXPECT_EQ(b.GetJson(), a.GetJson());
}

TEST(AdPlacementSettings, OneMemberChangesOnlyThatField) {
    AdPlacementSettings s = Authored();
    std::string before = s.GetJson();
    ASSERT_TRUE(s.LoadFromJson(R"({"adTypeYandex":0})"));
    EXPECT_EQ(s.adTypeYandex, AdType::None);
    auto was = nlohmann::json::parse(before);
    auto now = nlohmann::json::parse(s.GetJson());
    // Patching just this member in the earlier parse and comparing whole objects catches a change
    // to any other field.
    was["adTypeYandex"] = 0;
    EXPECT_EQ(now, was);
}

TEST(AdPlacementSettings, HostileTextsChangeNothing) {
    engine::Log::SetEcho(false);
    // The cases cover broken syntax, a root that is not an object, members of the wrong type and
    // numbers out of range: 99999999999 does not fit 32 bits and 1e300 does not fit a float.
    const char* cases[] = {
        "not json",
        "[1,2]",
        "\"adType\"",
        R"({"adType":"3"})",
        R"({"adType":99999999999})",
        R"({"timeBetweenAds":-5})",
        R"({"timeBetweenAds":1e300})",
        R"({"isEnabled":1})",
        R"({"adUnitID":null})",
        R"({"adUnitID":{"a":[[[[[[[[[[[[[[[[[[[[1]]]]]]]]]]]]]]]]]]]]}})",
    };
    for (const char* text : cases) {
        engine::LogCapture log;
        // A fresh record and a fresh capture per text keep one case from hiding or adding to the
        // result of another.
        AdPlacementSettings s = Authored();
        std::string before = s.GetJson();
        s.LoadFromJson(std::string(text));
        EXPECT_EQ(s.GetJson(), before) << text;
        EXPECT_EQ(log.Lines().size(), 1u) << text;
    }
}

TEST(AdPlacementSettings, OversizedTextIsRefused) {
    engine::Log::SetEcho(false);
    AdPlacementSettings s = Authored();
    // The text is well-formed and names a real string member, so its length is the only ground for
    // refusing it.
    EXPECT_FALSE(s.LoadFromJson(R"({"uniqueId":")" + std::string(100000, 'x') + "\"}"));
    EXPECT_EQ(s.uniqueId, "start");
}

TEST(AdPlacementSettings, DeploymentAssetsLoadAndAreShared) {
    auto& a = AdPlacementSettings::Asset("AdPlacements/InterstitialStart");
    auto& b = AdPlacementSettings::Asset("AdPlacements/InterstitialStart");
    // Same address, not just equal values: a change made through one reference is seen by whoever
    // else asked for that asset.
    EXPECT_EQ(&a, &b);
    EXPECT_EQ(a.remoteConfigId, "interstitial_start");
    EXPECT_EQ(a.adType, AdType::Interstitial);
    EXPECT_EQ(AdPlacementSettings::Asset("AdPlacements/AppOpenResume").adType, AdType::AppOpenAd);
}

TEST(AdType, GroupsAndNames) {
    EXPECT_STREQ(ads::AdTypeName(AdType::YandexRewardedVideo), "YandexRewardedVideo");
    for (int v = 0; v <= 7; ++v) {
        auto t = static_cast<AdType>(v);
        // Written as numbers so the test also pins the enum's values; 0, which is None, belongs to
        // neither group.
        bool full = v == 1 || v == 3 || v == 4 || v == 6 || v == 7;
        EXPECT_EQ(ads::IsFullScreen(t), full) << v;
        EXPECT_EQ(ads::IsBanner(t), v == 2 || v == 5) << v;
    }
    ads::GameAdInfo info("id-1", AdType::RewardedVideo, 5);
    EXPECT_EQ(info.adUnitID, "id-1");
    EXPECT_EQ(info.adType, AdType::RewardedVideo);
    EXPECT_EQ(info.timeBetweenAds, 5.0f);
}
