// Names of the four-player race that the controller, the scene builder and the
// tests share: objects matched by name or by a part of it, clips and sounds.
#pragma once

#include "game/shared/HostMethods.h"

namespace fourplayer::RaceNames {

// Real pieces, matched exactly; decoys by a part of their name.
inline constexpr char kRightBottom[] = "PraviDole";
inline constexpr char kRightBottomRight[] = "PraviDoleDesno";
inline constexpr char kRightTop[] = "PraviGore";
inline constexpr char kRightTopRight[] = "PraviGoreDesno";
inline constexpr char kFalseBottom[] = "LazniDole";
inline constexpr char kFalseTop[] = "LazniGore";

// Buttons: anything with "Dugme" in its name gets the press look.
inline constexpr char kButtonFragment[] = "Dugme";
inline constexpr char kRestartFragment[] = "DugmeRestart";
inline constexpr char kMenuFragment[] = "DugmeMenu";
inline constexpr char kContinueFragment[] = "DugmeContinue";
inline constexpr char kPauseObject[] = "Pauza";

// Clips.
inline constexpr char kSpinClip[] = "rotacija";
inline constexpr char kSwayClip[] = "rotacija2";
inline constexpr char kPressedClip[] = "Kliknuo";
inline constexpr char kYouWin[] = "YouWin";
inline constexpr char kOdbrojavanje[] = "Odbrojavanje";
inline constexpr char kPressClip[] = "Stisni";

// The Android activity's method for the ads between matches.
inline constexpr const char* kOtherAdsMethod = shared::HostMethods::kOtherAdsMethod;

}  // namespace fourplayer::RaceNames
