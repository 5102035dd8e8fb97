// Names the tic-tac-toe scene shares between its builder, its components and
// its tests: preference keys, object names and resource paths.
#pragma once

#include <array>

#include "game/shared/HostMethods.h"
#include "game/shared/Komunikacija.h"
#include "game/shared/Sounds.h"

namespace tictactoe {

// Statistics. The fifteen one-player keys: totals first, then per difficulty
// 1 to 4, each as X wins, O wins, draws.
inline constexpr std::array<const char*, 15> kOnePlayerKeys{
    "brojPobedaX",       "brojPobedaO",       "brojNereseno",        //
    "brojPobedaXEasy",   "brojPobedaOEasy",   "brojNeresenoEasy",    //
    "brojPobedaXMedium", "brojPobedaOMedium", "brojNeresenoMedium",  //
    "brojPobedaXHard",   "brojPobedaOHard",   "brojNeresenoHard",    //
    "brojPobedaXExpert", "brojPobedaOExpert", "brojNeresenoExpert",  //
};
inline constexpr std::array<const char*, 3> kTwoPlayerKeys{"brojPobedaXMulti", "brojPobedaOMulti",
                                                           "brojNeresenoMulti"};

// Menu keys.
inline constexpr const char* kRulesScreenKey = "prviEkran";
inline constexpr const char* kStartCountKey = "brojPokretanja";
inline constexpr const char* kRatedKey = "ocenio";
inline constexpr const char* kLanguageIndexKey = "lokalizacija";

// Result codes of a finished game.
constexpr int kOWins = 1, kDraw = 2, kXWins = 3;

/// Languages of the result messages and the menu: 0 (default), the older 1 to 26, then
/// Arabic, Chinese and Vietnamese after the last (so every stored index keeps its language).
constexpr int kLanguageCount = 30;

// Objects the components act on by name.
inline constexpr const char* kCellPrefix = "Polje";
inline constexpr std::array<const char*, 4> kDifficultyNames{"Easy", "Medium", "Hard", "Expert"};
inline constexpr const char* kTwoPlayersName = "2PL";
inline constexpr const char* kOnePlayerName = "1PL";
inline constexpr const char* kThemePrefix = "Tema";

// The host's method that keeps a picture in the user's gallery, with its full path.
inline constexpr const char* kSaveImageMethod = shared::HostMethods::kSaveToSD;
inline constexpr const char* kBoardPicturePrefix = "TicTacToe";

// The Android activity's interstitial request after every third game.
inline constexpr const char* kAdsMethod = shared::HostMethods::kAdsMethod;

// Resources. Theme pictures are "tictactoe/Tema<n>/<name>".
inline constexpr const char* kTextsResource = "tictactoe/tekstovi.json";
inline constexpr const char* kThemesRoot = "tictactoe/";
inline constexpr std::array<const char*, 5> kThemePictures{"/Iks", "/Oks", "/linija", "/pozadina",
                                                           "/selected"};

// Sounds heard on taps and results.
inline constexpr const char* kClickSound = shared::Sounds::kClick;
inline constexpr const char* kCorrectSound = shared::Sounds::kCorrect;
inline constexpr const char* kWrongSound = shared::Sounds::kWrong;
inline constexpr const char* kWinSound = shared::Sounds::kWin;

}  // namespace tictactoe
