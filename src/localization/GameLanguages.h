// The one list of languages the game speaks: for each, the name of its
// game-text table (what "jezik" stores), its ISO 639-1 code (the device's
// language and the service table's file name), its own name in its own
// script for the language buttons, and its slot in tic-tac-toe's language
// index. Also the first-start rule: with nothing stored under "jezik", the
// device's language is taken when the game has a table for it, and stored.
//
// Usage:
//     std::string jezik = localization::GameLanguage();        // every scene reads it so
//     localization::ChooseLanguage("Nemacki");                  // the language button
//     if (const auto* l = localization::LanguageByTable(jezik)) label->text = l->ownName;
#pragma once

#include <span>
#include <string>
#include <string_view>

namespace localization {

struct LanguageInfo {
    const char* table;    // game-text table name in Serbian, stored as "jezik"
    const char* code;     // ISO 639-1
    const char* ownName;  // the language's name for itself
    int ticTacToeIndex;   // tic-tac-toe's "lokalizacija" slot
};

/// Preference key of the marker that the player chose the language on a language button.
inline constexpr const char* kLanguageChosenKey = "languageChosenByPlayer";

/// Every language, in the order the language buttons list them (English first).
std::span<const LanguageInfo> GameLanguages();
/// The language whose table is `table`, or null.
const LanguageInfo* LanguageByTable(std::string_view table);
/// The language of an ISO 639-1 code ("nb" and "nn" are Norwegian too), or null.
const LanguageInfo* LanguageByCode(std::string_view code);

/// The stored game language; when none is stored, the device's (stored then) if the
/// game has its table, otherwise `fallback` (nothing stored).
std::string GameLanguage(const std::string& fallback = "Engleski");
/// What the language button does: stores "jezik" and the player's-choice marker, and saves.
void ChooseLanguage(const std::string& table);
/// True once the player has chosen a language on a language button.
bool LanguageChosenByPlayer();

}  // namespace localization
