// Names the duel's code and its scene must agree on: objects the
// controller matches, clips and the message to the ad orchestration.
#pragma once

namespace duel::Imena {

// Name tests of the controller (by fragment, except the pause button).
inline constexpr char kDugme[] = "Dugme";
inline constexpr char kDugmeRez[] = "DugmeRez";
inline constexpr char kDugmeRestart[] = "DugmeRestart";
inline constexpr char kDugmeMenu[] = "DugmeMenu";
inline constexpr char kPauseButtonSprite[] = "PauseButtonSprite";

// The ad orchestration object, its operation and the location of the duel's ads.
inline constexpr char kKomunikacija[] = "Komunikacija";
inline constexpr char kPrikaziReklamu[] = "PrikaziReklamu";
inline constexpr char kGameOver[] = "gameOver";

// Clips.
inline constexpr char kOdbrojavanje[] = "Odbrojavanje";
inline constexpr char kOdlaziDole[] = "OdlaziDole";
inline constexpr char kOdlaziGore[] = "OdlaziGore";
inline constexpr char kDolaziDole[] = "DolaziDole";
inline constexpr char kDolaziGore[] = "DolaziGore";
inline constexpr char kYouWin[] = "YouWin";
/// The little squeeze of an answer button under a finger.
inline constexpr char kPritisak[] = "Pritisak";

}  // namespace duel::Imena
