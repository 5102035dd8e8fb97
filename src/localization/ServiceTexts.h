// The entries of the service-text tables (assets/GdprLocalizations), by their
// position in the table: the one list every reader takes them from. The
// tables are read by position, so an entry keeps its number for ever and new
// ones are added at the end (docs/texts.md lists them with their readers).
#pragma once

namespace localization::service {

// The consent scene's age screen.
inline constexpr int kAgeQuestion = 0;
inline constexpr int kAgeHint = 1;
inline constexpr int kConfirm = 2;
inline constexpr int kAgeWhy = 3;
/// The consent loader's and the start-up loader's caption.
inline constexpr int kLoading = 4;
inline constexpr int kPrivacySettings = 5;
/// The start-up loader's continue button.
inline constexpr int kContinue = 6;
// The no-internet dialog.
inline constexpr int kNoInternetTitle = 7;
inline constexpr int kOpenSettings = 8;
inline constexpr int kQuit = 9;
// The desktop review service's rating dialog.
inline constexpr int kRateTitle = 10;
inline constexpr int kRateSubmit = 11;
inline constexpr int kRateNotNow = 12;
// The simulated ad network's test ads. `{0}` and `{1}` stand for values the overlay fills in.
inline constexpr int kTestAd = 13;
inline constexpr int kTestAdNote = 14;
inline constexpr int kRewardIn = 15;
inline constexpr int kRewardEarned = 16;
inline constexpr int kAdUnit = 17;
inline constexpr int kInterstitial = 18;
inline constexpr int kRewarded = 19;
inline constexpr int kAppOpen = 20;
inline constexpr int kBanner = 21;
inline constexpr int kAdaptive = 22;
// The simulated consent module's form.
inline constexpr int kPrivacyTitle = 23;
inline constexpr int kPrivacyBody = 24;
inline constexpr int kConsentFormNote = 25;
inline constexpr int kConsent = 26;
inline constexpr int kNoConsent = 27;
/// The native interstitial's badge.
inline constexpr int kAdBadge = 28;
/// The no-internet dialog's note when the desktop has no network settings program to open.
inline constexpr int kNoNetworkSettings = 29;
// The grown-up check in front of every way out of the game.
inline constexpr int kGrownUpTitle = 30;
inline constexpr int kGrownUpPrompt = 31;
inline constexpr int kGrownUpBack = 32;

}  // namespace localization::service
