// The sound clips the games share, by resource path.
#pragma once

namespace shared::Sounds {

inline constexpr char kClick[] = "sounds/click";
inline constexpr char kCorrect[] = "sounds/correct";
inline constexpr char kWrong[] = "sounds/wrong";
inline constexpr char kWin[] = "sounds/win";
inline constexpr char kCountdown[] = "sounds/countdown";

}  // namespace shared::Sounds
