// Names the duel's code and its scene must agree on: objects the
// controller matches and clips.
#pragma once

namespace duel::DuelNames {

// Name tests of the controller (by fragment, except the pause button).
inline constexpr char kDugme[] = "Dugme";
inline constexpr char kDugmeRez[] = "DugmeRez";
inline constexpr char kDugmeRestart[] = "DugmeRestart";
inline constexpr char kDugmeMenu[] = "DugmeMenu";
inline constexpr char kPauseButtonSprite[] = "PauseButtonSprite";

// Clips.
inline constexpr char kOdbrojavanje[] = "Odbrojavanje";
inline constexpr char kOdlaziDole[] = "OdlaziDole";
inline constexpr char kOdlaziGore[] = "OdlaziGore";
inline constexpr char kDolaziDole[] = "DolaziDole";
inline constexpr char kDolaziGore[] = "DolaziGore";
inline constexpr char kYouWin[] = "YouWin";
/// The little squeeze of an answer button under a finger.
inline constexpr char kPritisak[] = "Pritisak";

}  // namespace duel::DuelNames
