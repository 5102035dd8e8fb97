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
inline constexpr std::array<const char*, 15> kKljuceviJednog{
    "brojPobedaX",       "brojPobedaO",       "brojNereseno",        //
    "brojPobedaXEasy",   "brojPobedaOEasy",   "brojNeresenoEasy",    //
    "brojPobedaXMedium", "brojPobedaOMedium", "brojNeresenoMedium",  //
    "brojPobedaXHard",   "brojPobedaOHard",   "brojNeresenoHard",    //
    "brojPobedaXExpert", "brojPobedaOExpert", "brojNeresenoExpert",  //
};
inline constexpr std::array<const char*, 3> kKljuceviDvojice{"brojPobedaXMulti", "brojPobedaOMulti",
                                                             "brojNeresenoMulti"};

// Menu keys.
inline constexpr const char* kPrviEkranKey = "prviEkran";
inline constexpr const char* kBrojPokretanjaKey = "brojPokretanja";
inline constexpr const char* kOcenioKey = "ocenio";
inline constexpr const char* kLokalizacijaKey = "lokalizacija";

// Result codes of a finished game.
constexpr int kPobedaO = 1, kNereseno = 2, kPobedaX = 3;

/// Languages of the result messages and the menu: 0 (default), the older 1 to 26, then
/// Arabic, Chinese and Vietnamese after the last (so every stored index keeps its language).
constexpr int kBrojJezika = 30;

// Objects the components act on by name.
inline constexpr const char* kPoljePrefix = "Polje";
inline constexpr std::array<const char*, 4> kImenaTezina{"Easy", "Medium", "Hard", "Expert"};
inline constexpr const char* kDvaIgraca = "2PL";
inline constexpr const char* kJedanIgrac = "1PL";
inline constexpr const char* kTemaPrefix = "Tema";

// The host's method that keeps a picture in the user's gallery, with its full path.
inline constexpr const char* kSacuvajSlikuMethod = shared::HostMethods::kSaveToSD;
inline constexpr const char* kSlikaTablePrefix = "TicTacToe";

// The Android activity's interstitial request after every third game.
inline constexpr const char* kReklameMethod = shared::HostMethods::kReklame2;

// Resources. Theme pictures are "tictactoe/Tema<n>/<name>".
inline constexpr const char* kTekstoviResource = "tictactoe/tekstovi.json";
inline constexpr const char* kTemeRoot = "tictactoe/";
inline constexpr std::array<const char*, 5> kSlikeTeme{"/Iks", "/Oks", "/linija", "/pozadina", "/selected"};

// Sounds heard on taps and results.
inline constexpr const char* kClickSound = shared::Sounds::kClick;
inline constexpr const char* kCorrectSound = shared::Sounds::kCorrect;
inline constexpr const char* kWrongSound = shared::Sounds::kWrong;
inline constexpr const char* kWinSound = shared::Sounds::kWin;

}  // namespace tictactoe
