// The values the AdMob SDK hands back and forth: the always-empty ad request,
// the global request configuration, ad sizes and positions, errors, response
// information, paid values and rewards.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>

namespace ads::sdk {

/// Every request the game makes is empty: no keywords, no extras.
struct AdRequest {};

enum class MaxAdContentRating { G, PG, T, MA };
/// "G", "PG", "T" or "MA".
const char* MaxAdContentRatingName(MaxAdContentRating rating);

/// Applies to every later ad request of the SDK.
struct RequestConfiguration {
    /// Set (true) to tag requests for child-directed treatment; unset leaves them untagged.
    std::optional<bool> tagForChildDirectedTreatment;
    std::optional<MaxAdContentRating> maxAdContentRating;
    bool operator==(const RequestConfiguration&) const = default;
};

/// How a mediation adapter came out of the SDK's start.
enum class AdapterState { NotReady, Ready };
/// Mediation adapter class name to its state, as the start completion reports it.
using AdapterStatusMap = std::map<std::string, AdapterState>;

/// How precise a paid value is; reported by its name.
enum class PrecisionType { Unknown, Estimated, PublisherProvided, Precise };
/// "Unknown", "Estimated", "PublisherProvided" or "Precise".
const char* PrecisionTypeName(PrecisionType precision);

/// What one paid impression earned.
struct AdValue {
    /// Amount in micro-units of the currency (1,000,000 is one unit).
    std::int64_t valueMicros = 0;
    std::string currencyCode;
    PrecisionType precision = PrecisionType::Unknown;
};

struct AdError {
    int code = 0;
    std::string domain;
    std::string message;
    /// "Code: 3, Domain: ..., Message: No fill." for log lines.
    std::string ToString() const;
};

/// What the network says about the ad that was served.
struct ResponseInfo {
    std::string responseId;
    std::string mediationAdapterClassName;
    std::string ToString() const;
};

struct Reward {
    std::string type;
    double amount = 0;
};

/// A banner size in density-independent points. The anchored adaptive size
/// has the width it was made for and a height the network picks.
struct AdSize {
    int width = 320;
    int height = 50;
    bool adaptive = false;
    /// Width value that asks for the full width of the screen.
    static constexpr int FullWidth = -1;
    static AdSize Banner() { return {320, 50, false}; }
    bool operator==(const AdSize&) const = default;
};

enum class AdPosition { Top, Bottom };

}  // namespace ads::sdk
