/*
 * Keeps the table of languages and decides which one the game runs in. GameLanguage prefers the
 * stored name, then the device's language if its text table exists, and stores that pick so that
 * the next call takes the first path. ChooseLanguage replaces it with the player's pick. Of the
 * two, ChooseLanguage alone also writes the marker that LanguageChosenByPlayer reads, which keeps
 * a pick from the device apart from one by the player.
 */
#include "localization/GameLanguages.h"

#include <array>

#include "engine/platform/Log.h"
#include "engine/storage/PreferenceStore.h"
#include "localization/LocalizationKeys.h"
#include "localization/MiscellaneousHelper.h"
#include "localization/TextTable.h"

namespace localization {
namespace {

// Tic-tac-toe's slots 1 to 26 are its own older index; the languages it did
// not have follow after its last slot, so every stored index keeps its meaning.
constexpr std::array<LanguageInfo, 29> kLanguages = {{
    {"Engleski", "en", "English", 1},
    {"Francuski", "fr", "Français", 2},
    {"Nemacki", "de", "Deutsch", 3},
    {"Italijanski", "it", "Italiano", 4},
    {"Spanski", "es", "Español", 5},
    {"Portugalski", "pt", "Português", 6},
    {"Ruski", "ru", "Русский", 7},
    {"Turski", "tr", "Türkçe", 8},
    {"Poljski", "pl", "Polski", 9},
    {"Ceski", "cs", "Čeština", 10},
    {"Holandski", "nl", "Nederlands", 11},
    {"Svedski", "sv", "Svenska", 12},
    {"Srpski", "sr", "Srpski", 13},
    {"Hrvatski", "hr", "Hrvatski", 14},
    {"Madjarski", "hu", "Magyar", 15},
    {"Slovacki", "sk", "Slovenčina", 16},
    {"Hindi", "hi", "हिन्दी", 17},
    {"Rumunski", "ro", "Română", 18},
    {"Bugarski", "bg", "Български", 19},
    {"Koreanski", "ko", "한국어", 20},
    {"Japanski", "ja", "日本語", 21},
    {"Grcki", "el", "Ελληνικά", 22},
    {"Danski", "da", "Dansk", 23},
    {"Finski", "fi", "Suomi", 24},
    {"Norveski", "nb", "Norsk", 25},
    {"Malezijski", "ms", "Bahasa Melayu", 26},
    {"Arapski", "ar", "العربية", 27},
    {"Kineski", "zh", "中文", 28},
    {"Vijetnamski", "vi", "Tiếng Việt", 29},
}};

}  // namespace

std::span<const LanguageInfo> GameLanguages() {
    return kLanguages;
}

// The match is exact, case included. The pointer leads into the static array, so it stays valid
// for the whole run and must not be freed.
const LanguageInfo* LanguageByTable(std::string_view table) {
    for (const LanguageInfo& l : kLanguages)
        if (table == l.table)
            return &l;
    return nullptr;
}

const LanguageInfo* LanguageByCode(std::string_view code) {
    // Norwegian devices report Bokmål or Nynorsk; both read the Norwegian texts.
    if (code == "no" || code == "nn")
        code = "nb";
    // An empty code, as a "C" locale gives, matches no row and ends in null.
    for (const LanguageInfo& l : kLanguages)
        if (code == l.code)
            return &l;
    return nullptr;
}

std::string GameLanguage(const std::string& fallback) {
    // A stored name is returned as it is, without a check against the list or the tables.
    if (engine::PlayerPrefs::HasKey(kLanguageKey))
        return engine::PlayerPrefs::GetString(kLanguageKey, fallback);
    const LanguageInfo* device =
        LanguageByCode(MiscellaneousHelper::LanguageCodeOf(MiscellaneousHelper::DeviceLocale()));
    // Nothing is stored on this path, so the next call asks the device again.
    if (!device || !TextTable::Exists(kGameTablesFolder, device->table))
        return fallback;
    // Stored at once, so every later scene and start agrees with this one.
    engine::PlayerPrefs::SetString(kLanguageKey, device->table);
    engine::PlayerPrefs::Save();
    engine::Log::Info(std::string("First start: the device's language gives ") + device->table);
    return device->table;
}

void ChooseLanguage(const std::string& table) {
    // An unknown name leaves both the stored language and the marker as they were.
    if (!LanguageByTable(table)) {
        engine::Log::Warning("Language button sent '" + table + "', which is not a language of the game");
        return;
    }
    engine::PlayerPrefs::SetString(kLanguageKey, table);
    engine::PlayerPrefs::SetInt(kLanguageChosenKey, 1);
    engine::PlayerPrefs::Save();
}

bool LanguageChosenByPlayer() {
    // The key's presence decides, not its value.
    return engine::PlayerPrefs::HasKey(kLanguageChosenKey);
}

}  // namespace localization
