/*
 * Finds the device's locale and reduces it to a language code or a game table name. DeviceLocale
 * asks the installed source, or the environment when there is none; LanguageCodeOf cuts the answer
 * down, and SerbianNameOf looks the code up and checks that its table exists.
 */
#include "localization/MiscellaneousHelper.h"

#include <cstdlib>
#include <utility>

#include "localization/GameLanguages.h"
#include "localization/LocalizationKeys.h"
#include "localization/TextTable.h"

namespace localization {
namespace {

MiscellaneousHelper::LocaleSource& Source() {
    static MiscellaneousHelper::LocaleSource source;
    return source;
}

std::string ProcessLocale() {
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(variable);
        // A variable set to nothing counts as unset, and the next one is tried.
        if (value && *value)
            return value;
    }
    return {};
}

}  // namespace

void MiscellaneousHelper::SetLocaleSource(LocaleSource source) {
    Source() = std::move(source);
}

std::string MiscellaneousHelper::DeviceLocale() {
    return Source() ? Source()() : ProcessLocale();
}

std::string MiscellaneousHelper::LanguageCodeOf(std::string_view locale) {
    // With no separator the whole name is kept; "C.UTF-8" is cut to "C" and so yields empty below.
    std::string_view code = locale.substr(0, locale.find_first_of("_-.@"));
    if (code == "C" || code == "POSIX")
        return {};
    return std::string(code);
}

std::string MiscellaneousHelper::SerbianNameOf(std::string_view code) {
    const LanguageInfo* language = LanguageByCode(code);
    bool hasTable = language && TextTable::Exists(kGameTablesFolder, language->table);
    return hasTable ? language->table : "Engleski";
}

std::string MiscellaneousHelper::ReturnDeviceLocalizationFullNameOnSerbianOldGames() {
    return SerbianNameOf(LanguageCodeOf(DeviceLocale()));
}

}  // namespace localization
