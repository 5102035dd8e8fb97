// Names the duel's code and its scene must agree on: objects the
// controller matches and clips.
#pragma once

namespace duel::DuelNames {

// Name tests of the controller (by fragment, except the pause button).
inline constexpr char kButtonFragment[] = "Dugme";
inline constexpr char kAnswerButtonPrefix[] = "DugmeRez";
inline constexpr char kRestartFragment[] = "DugmeRestart";
inline constexpr char kMenuFragment[] = "DugmeMenu";
inline constexpr char kPauseButtonSprite[] = "PauseButtonSprite";

// Clips.
inline constexpr char kOdbrojavanje[] = "Odbrojavanje";
inline constexpr char kLeaveBottomClip[] = "OdlaziDole";
inline constexpr char kLeaveTopClip[] = "OdlaziGore";
inline constexpr char kArriveBottomClip[] = "DolaziDole";
inline constexpr char kArriveTopClip[] = "DolaziGore";
inline constexpr char kYouWin[] = "YouWin";
/// The little squeeze of an answer button under a finger.
inline constexpr char kSqueezeClip[] = "Pritisak";

}  // namespace duel::DuelNames
