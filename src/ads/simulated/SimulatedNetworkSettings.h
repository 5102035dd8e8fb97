// How the simulated ad network behaves, read from the "simulatedAdNetwork"
// section of the settings: how long a load takes, how often it fills, what a
// paid impression is worth, the adapter that serves, how often a show fails,
// how long a rewarded ad runs, and where the consent module thinks the user is.
// Every value is checked: one out of range or of the wrong kind is clamped or
// replaced by its default with one log line.
#pragma once

#include <cstdint>
#include <nlohmann/json.hpp>
#include <string>

#include "ads/sdk/AdMobTypes.h"
#include "ads/sdk/ConsentModule.h"

namespace ads::sdk {

/// The desktop native-ad source: what its ad says and how soon one arrives.
struct SimulatedNativeAdSettings {
    /// False: no native ad ever arrives.
    bool enabled = true;
    /// Real seconds from the start (or the last native ad shown) to the next delivery (0 to 600).
    double deliverSeconds = 5.0;
    std::string title = "Star Puzzle Garden";
    std::string description = "Grow a garden one puzzle at a time. Relaxing levels for the whole family.";
    std::string callToAction = "Install now";
    std::string adChoicesUrl = "https://example.com/adchoices";
    /// Size of the big image the source draws (16 to 4096 pixels a side).
    int bigImageWidth = 1200, bigImageHeight = 600;
};

struct SimulatedNetworkSettings {
    /// Real seconds from a load request to its answer (0 to 30).
    double latencySeconds = 0.8;
    /// Share of loads that bring an ad (0 to 1).
    double fillRate = 1.0;
    /// Share of shows that fail (0 to 1).
    double showFailureRate = 0.0;
    AdValue paidValue{1500, "USD", PrecisionType::Estimated};
    std::string mediationAdapterClassName = "com.google.ads.mediation.admob.AdMobAdapter";
    /// Seconds a rewarded test ad counts down before the reward (0 to 60).
    double rewardedSeconds = 5.0;
    /// "EEA" or "NotEEA": where the consent module places the user.
    std::string consentRegion = "EEA";
    /// Empty: the status follows the region and the stored choice; else the
    /// status the module always reports ("Unknown", "NotRequired", "Required", "Obtained").
    std::string consentStatus;
    /// Seed of the fill and show-failure draws; 0 draws one from the system.
    std::uint64_t seed = 0;
    /// Developer's aid: an ad type name or "ConsentForm" shown as soon as the game runs.
    std::string showOnStart;
    SimulatedNativeAdSettings native;

    /// Reads the section (null or not an object: all defaults).
    static SimulatedNetworkSettings FromJson(const nlohmann::json* section);
    /// Reads the section from the loaded settings.
    static SimulatedNetworkSettings FromSettings();
};

}  // namespace ads::sdk
