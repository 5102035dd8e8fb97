// Log texts that more than one ad unit writes.
#pragma once

namespace ads::logtext {

inline constexpr const char* kLoadAdFired = "**** Load ad fired";
inline constexpr const char* kIntervalRefused = "Ad wont show, timeBetweenAds is less than: ";
inline constexpr const char* kRewardedLoad = "LoadAdImplementation RewardedVideoAdObject ad";
/// Followed by the unit's class name: a show or hide with no network ad kept.
inline constexpr const char* kNothingToShow = "No network ad to show in ";
inline constexpr const char* kNothingToDestroy = "No network ad to destroy in ";

}  // namespace ads::logtext
