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
enum class MenuEntry {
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
constexpr int kEntryCount = static_cast<int>(MenuEntry::Count);

/// The arrays by language index 1 to 29 (index 0 has none).
inline constexpr std::array<const char*, kLanguageCount> kLanguageArrays{
    "",         "Engleski",   "Francuski", "Nemacki", "Italijanski", "Spanski",    "Portugalski",
    "Ruski",    "Turski",     "Poljski",   "Ceski",   "Holandski",   "Svedski",    "Srpski",
    "Hrvatski", "Madjarski",  "Slovacki",  "Hindi",   "Rumunski",    "Bugarski",   "Koreanski",
    "Japanski", "Grcki",      "Danski",    "Finski",  "Norveski",    "Malezijski", "Arapski",
    "Kineski",  "Vijetnamski"};

struct LanguageButton {
    std::string code;  // short caption, such as "FR" (stored as "kod")
    std::string name;  // the language's own name (stored as "ime")
};

struct TicTacToeTexts {
    std::array<std::string, kLanguageCount> JePobedio;
    std::array<std::string, kLanguageCount> Neresheno;
    /// Menu arrays by language index; entry 0 stays empty.
    std::array<std::vector<std::string>, kLanguageCount> languages;
    std::array<std::string, kLanguageCount> HelpText;
    /// Check-box captions by language index.
    std::vector<std::string> Dont;
    std::vector<LanguageButton> languageButtons;

    /// Reads the built-in text file.
    static TicTacToeTexts Load();
    /// Reads texts from JSON text (tests feed broken documents).
    static TicTacToeTexts FromJson(const std::string& text);

    /// Entry `u` of the array of `language`, or empty text.
    const std::string& Text(int language, MenuEntry u) const;
};

/// The stored language index of the result messages; a value that is not an
/// integer from 0 to 29 is logged and reads as 0.
int MessageLanguage();

}  // namespace tictactoe
