// Every preference key the math duel and its menus read or write, in one place.
// The keys are the stored data's own names and are case sensitive: "Paljenje"
// and "paljenje" are two independent counters of two different menus.
#pragma once

namespace shared::PrefKeys {

/// The settings record as JSON text.
inline constexpr char kGameSettingsSave[] = "gameSettingsSave";
/// Master sound switch: 1 on, any other value off; the first reader that finds it missing stores 1.
inline constexpr char kSound[] = "zvuk";
/// Marker: the player has been sent into the tutorial at least once.
inline constexpr char kTutorial[] = "tutorial";
inline constexpr char kTutorialMarker[] = "a";

// The duel's options beyond the settings record (DuelOptions.h).
/// Integer: 1 when the computer plays the top seat, anything else two players.
inline constexpr char kDuelAgainstComputer[] = "duelAgainstComputer";
/// Integers 3 to 10: the points each seat needs to win.
inline constexpr char kDuelPointsBottom[] = "duelPointsToWinBottom";
inline constexpr char kDuelPointsTop[] = "duelPointsToWinTop";

// Private to the legacy menu: its difficulty 1 to 4 and its operation markers.
inline constexpr char kDifficulty[] = "tezina";
inline constexpr char kAddition[] = "sabiranje";
inline constexpr char kSubtraction[] = "oduzimanje";
inline constexpr char kMultiplication[] = "mnozenje";
inline constexpr char kDivision[] = "deljenje";
/// Value stored under an enabled legacy operation key (the key is deleted when unchecked).
inline constexpr char kOperationMarker[] = "1";

/// Legacy menu start counter; its absence marks that menu's very first start.
inline constexpr char kLegacyMenuStarts[] = "paljenje";
/// First menu start counter driving the one-time rating request (100 once asked).
inline constexpr char kFirstMenuStarts[] = "Paljenje";
inline constexpr int kFirstMenuStartsRatingAsked = 100;
/// Language index chosen through the first menu.
inline constexpr char kLanguageIndex[] = "Lokalizacija";

// Markers that switch off start-up ad rules when present; nothing in the game writes them.
inline constexpr char kShowInterstitialFirstNot[] = "showInterstitialFirstNot";
inline constexpr char kShowAdsOnStartNot[] = "showAdsOnStartNot";

}  // namespace shared::PrefKeys
