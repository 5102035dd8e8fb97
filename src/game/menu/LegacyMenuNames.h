// Object names, clips and log texts of the two older menus (the two-page menu
// and the one-page start menu) that their controllers and builders share.
#pragma once

namespace menu::legacy {

// First page.
inline constexpr char kDugme1[] = "Dugme1";
inline constexpr char kMoreGames[] = "MoreGames";
inline constexpr char kTutorial[] = "Tutorial";
inline constexpr char kPrivacyDugme[] = "PrivacyDugme";
inline constexpr char kZvuk1[] = "Zvuk1";
inline constexpr char kZvuk2[] = "Zvuk2";
inline constexpr char kIks[] = "Iks";
inline constexpr char kZatamni[] = "Zatamni";
inline constexpr char kContinueButton[] = "ContinueButton";
// Second page.
inline constexpr char kDugmeTezina[] = "DugmeTezina";  // followed by 1 to 4
inline constexpr char kDugmeSabiranjeCheck[] = "DugmeSabiranjeCheck";
inline constexpr char kDugmeOduzimanjeCheck[] = "DugmeOduzimanjeCheck";
inline constexpr char kDugmeMnozenjeCheck[] = "DugmeMnozenjeCheck";
inline constexpr char kDugmeDeljenjeCheck[] = "DugmeDeljenjeCheck";
inline constexpr char kDugmePlay[] = "DugmePlay";
inline constexpr char kBackDugme[] = "BackDugme";
// Overlays.
inline constexpr char kInOKDugme[] = "InOKDugme";
inline constexpr char kInXDugme[] = "InXDugme";
inline constexpr char kInWifiDugme[] = "InWifiDugme";
inline constexpr char kWatchDugme[] = "WatchDugme";
inline constexpr char kWXDugme[] = "WXDugme";
inline constexpr char kOfOKDugme[] = "OfOKDugme";
inline constexpr char kOFXDugme[] = "OFXDugme";
// Start menu.
inline constexpr char kDugmeMore[] = "DugmeMore";

// Clips.
inline constexpr char kKliknuo[] = "Kliknuo";
inline constexpr char kLogoTrail[] = "LogoTrail";
inline constexpr char kLogoMainAnimation[] = "LogoMainAnimation";

/// The Android activity method that opens the network settings, and its one argument.
inline constexpr char kOtvoriNetSettings[] = "OtvoriNetSettings";
inline constexpr char kNesto[] = "nesto";

/// Name of the background-music object the menus create once per run.
inline constexpr char kPozadinskiZvuk[] = "PozadinskiZvuk";
/// Loop played by the background-music object.
inline constexpr char kMenuMusic[] = "sounds/menuMusic";

}  // namespace menu::legacy
