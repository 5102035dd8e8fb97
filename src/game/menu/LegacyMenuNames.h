// Object names, clips and log texts of the two older menus (the two-page menu
// and the one-page start menu) that their controllers and builders share.
#pragma once

namespace menu::legacy {

// First page.
inline constexpr char kStartButton[] = "Dugme1";
inline constexpr char kMoreGames[] = "MoreGames";
inline constexpr char kTutorial[] = "Tutorial";
inline constexpr char kPrivacyButton[] = "PrivacyDugme";
inline constexpr char kTurnSoundOffButton[] = "Zvuk1";
inline constexpr char kTurnSoundOnButton[] = "Zvuk2";
inline constexpr char kCloseCross[] = "Iks";
inline constexpr char kDimmer[] = "Zatamni";
inline constexpr char kContinueButton[] = "ContinueButton";
// Second page.
inline constexpr char kDifficultyButton[] = "DugmeTezina";  // followed by 1 to 4
inline constexpr char kAdditionCheck[] = "DugmeSabiranjeCheck";
inline constexpr char kSubtractionCheck[] = "DugmeOduzimanjeCheck";
inline constexpr char kMultiplicationCheck[] = "DugmeMnozenjeCheck";
inline constexpr char kDivisionCheck[] = "DugmeDeljenjeCheck";
inline constexpr char kPlayButton[] = "DugmePlay";
inline constexpr char kBackButton[] = "BackDugme";
// Overlays.
inline constexpr char kInternetOkButton[] = "InOKDugme";
inline constexpr char kInternetCloseButton[] = "InXDugme";
inline constexpr char kInternetWifiButton[] = "InWifiDugme";
inline constexpr char kWatchButton[] = "WatchDugme";
inline constexpr char kWatchCloseButton[] = "WXDugme";
inline constexpr char kOfferOkButton[] = "OfOKDugme";
inline constexpr char kOfferCloseButton[] = "OFXDugme";
// Start menu.
inline constexpr char kMoreButton[] = "DugmeMore";

// Clips.
inline constexpr char kPressedClip[] = "Kliknuo";
inline constexpr char kLogoTrail[] = "LogoTrail";
inline constexpr char kLogoMainAnimation[] = "LogoMainAnimation";

/// The Android activity method that opens the network settings, and its one argument.
inline constexpr char kOpenNetworkSettings[] = "OtvoriNetSettings";
inline constexpr char kNetworkSettingsArgument[] = "nesto";

/// Name of the background-music object the menus create once per run.
inline constexpr char kPozadinskiZvuk[] = "PozadinskiZvuk";
/// Loop played by the background-music object.
inline constexpr char kMenuMusic[] = "sounds/menuMusic";

}  // namespace menu::legacy
