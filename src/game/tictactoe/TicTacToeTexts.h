// The tic-tac-toe texts, read from one data file: the result messages in 30
// slots, the 29 menu arrays, the rules text and the check-box caption per
// language, and the captions of the language buttons. Anything missing or of
// the wrong shape is logged and reads as empty text, never as a crash.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "game/tictactoe/TicTacToeNames.h"

namespace tictactoe {

/// Entries of a menu array, in the order the English array defines.
enum class Unos {
    Easy,
    Medium,
    Hard,
    Expert,
    WinSuffix,
    Draw,
    OnePlayer,
    TwoPlayers,
    Stats,
    Themes,
    Share,
    MoreApps,
    Turn,
    Reset1P,
    Reset2P,
    XWins,
    OWins,
    Count
};
constexpr int kBrojUnosa = static_cast<int>(Unos::Count);

/// The arrays by language index 1 to 29 (index 0 has none).
inline constexpr std::array<const char*, kBrojJezika> kNiziJezika{
    "",         "Engleski",   "Francuski", "Nemacki", "Italijanski", "Spanski",    "Portugalski",
    "Ruski",    "Turski",     "Poljski",   "Ceski",   "Holandski",   "Svedski",    "Srpski",
    "Hrvatski", "Madjarski",  "Slovacki",  "Hindi",   "Rumunski",    "Bugarski",   "Koreanski",
    "Japanski", "Grcki",      "Danski",    "Finski",  "Norveski",    "Malezijski", "Arapski",
    "Kineski",  "Vijetnamski"};

struct DugmeJezika {
    std::string kod;  // short caption, such as "FR"
    std::string ime;  // the language's own name
};

struct TekstoviIgre {
    std::array<std::string, kBrojJezika> JePobedio;
    std::array<std::string, kBrojJezika> Neresheno;
    /// Menu arrays by language index; entry 0 stays empty.
    std::array<std::vector<std::string>, kBrojJezika> jezici;
    std::array<std::string, kBrojJezika> HelpText;
    /// Check-box captions by language index.
    std::vector<std::string> Dont;
    std::vector<DugmeJezika> dugmad;

    /// Reads the built-in text file.
    static TekstoviIgre Ucitaj();
    /// Reads texts from JSON text (tests feed broken documents).
    static TekstoviIgre IzJsona(const std::string& text);

    /// Entry `u` of the array of `jezik`, or empty text.
    const std::string& Tekst(int jezik, Unos u) const;
};

/// The stored language index of the result messages; a value that is not an
/// integer from 0 to 29 is logged and reads as 0.
int JezikPoruka();

}  // namespace tictactoe
