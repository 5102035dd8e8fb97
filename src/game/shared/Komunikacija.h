// How a game reaches the long-lived ad orchestration object: by its name, with
// named messages, so no game module depends on the advertising code.
#pragma once

namespace shared::Komunikacija {

/// The ad orchestration object's name among the long-lived objects.
inline constexpr char kObject[] = "Komunikacija";
/// Asks for an interstitial; the argument is the location.
inline constexpr char kPrikaziReklamu[] = "PrikaziReklamu";
/// The locations: after the loader, and on the pause and game-over dialogs.
inline constexpr char kEntry[] = "entry";
inline constexpr char kGameOver[] = "gameOver";
/// Opens the maker's developer page in the store.
inline constexpr char kMoreGames[] = "MoreGames";
/// Opens the store's rating prompt; the argument is `fromSettings` as an int (0 from a menu).
inline constexpr char kRateTheGame[] = "RateTheGame";

}  // namespace shared::Komunikacija
