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

}  // namespace localization::service
