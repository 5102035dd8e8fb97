// Names of the four-player race that the controller, the scene builder and the
// tests share: objects matched by name or by a part of it, clips and sounds.
#pragma once

#include "game/shared/HostMethods.h"

namespace fourplayer::RaceNames {

// Real pieces, matched exactly; decoys by a part of their name.
inline constexpr char kPraviDole[] = "PraviDole";
inline constexpr char kPraviDoleDesno[] = "PraviDoleDesno";
inline constexpr char kPraviGore[] = "PraviGore";
inline constexpr char kPraviGoreDesno[] = "PraviGoreDesno";
inline constexpr char kLazniDole[] = "LazniDole";
inline constexpr char kLazniGore[] = "LazniGore";

// Buttons: anything with "Dugme" in its name gets the press look.
inline constexpr char kDugme[] = "Dugme";
inline constexpr char kDugmeRestart[] = "DugmeRestart";
inline constexpr char kDugmeMenu[] = "DugmeMenu";
inline constexpr char kDugmeContinue[] = "DugmeContinue";
inline constexpr char kPauza[] = "Pauza";

// Clips.
inline constexpr char kRotacija[] = "rotacija";
inline constexpr char kRotacija2[] = "rotacija2";
inline constexpr char kKliknuo[] = "Kliknuo";
inline constexpr char kYouWin[] = "YouWin";
inline constexpr char kOdbrojavanje[] = "Odbrojavanje";
inline constexpr char kStisni[] = "Stisni";

// The Android activity's method for the ads between matches.
inline constexpr const char* kOtherAdsMethod = shared::HostMethods::kOtherAdsMethod;

}  // namespace fourplayer::RaceNames
