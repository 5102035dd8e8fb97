// Methods of the Android activity that several games call by name, and that
// the desktop's stand-in for the activity answers.
#pragma once

namespace shared::HostMethods {

/// Keeps a picture (its full path the only argument) in the user's gallery; answers where it went, as a
/// player reads it ("~/Pictures/Face-Off Math", "Gallery"), or nothing when it could not be kept.
inline constexpr char kSaveToSD[] = "SaveToSD";
// The activity shows an interstitial of its own: between race matches and
// composer actions, and after tic-tac-toe games.
inline constexpr char kOtherAdsMethod[] = "DrugeReklame";
inline constexpr char kAdsMethod[] = "reklame2";

}  // namespace shared::HostMethods
