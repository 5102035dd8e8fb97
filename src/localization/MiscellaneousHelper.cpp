/*
 * Turns a locale name into a language code, and that code into a game-text table name. The locale
 * comes from an installed source if there is one, otherwise from the process environment. The
 * source is shared by the whole process, so a replacement affects later reads until it is replaced
 * again.
 */
#include "localization/MiscellaneousHelper.h"

#include <array>
#include <cstdlib>
#include <utility>

namespace localization {
namespace {

MiscellaneousHelper::LocaleSource& Source() {
    static MiscellaneousHelper::LocaleSource source;
    return source;
}

std::string ProcessLocale() {
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(variable);
        // A variable set to an empty string counts as unset, so the next one is tried.
        if (value && *value)
            return value;
    }
    return {};
}

// The languages that have a game-text table.
constexpr std::array<std::pair<const char*, const char*>, 14> kSerbianNames = {{
    {"en", "Engleski"},
    {"sr", "Srpski"},
    {"de", "Nemacki"},
    {"fr", "Francuski"},
    {"es", "Spanski"},
    {"it", "Italijanski"},
    {"pt", "Portugalski"},
    {"ru", "Ruski"},
    {"el", "Grcki"},
    {"tr", "Turski"},
    {"ar", "Arapski"},
    {"ja", "Japanski"},
    {"zh", "Kineski"},
    {"ko", "Koreanski"},
}};

}  // namespace

void MiscellaneousHelper::SetLocaleSource(LocaleSource source) {
    Source() = std::move(source);
}

std::string MiscellaneousHelper::DeviceLocale() {
    return Source() ? Source()() : ProcessLocale();
}

std::string MiscellaneousHelper::LanguageCodeOf(std::string_view locale) {
    // Without any of these marks find_first_of gives npos and the whole name is kept, so "de"
    // stays "de".
    std::string_view code = locale.substr(0, locale.find_first_of("_-.@"));
    if (code == "C" || code == "POSIX")
        return {};
    return std::string(code);
}

std::string MiscellaneousHelper::SerbianNameOf(std::string_view code) {
    for (const auto& [iso, name] : kSerbianNames)
        if (code == iso)
            return name;
    return "Engleski";
}

std::string MiscellaneousHelper::ReturnDeviceLocalizationFullNameOnSerbianOldGames() {
    return SerbianNameOf(LanguageCodeOf(DeviceLocale()));
}

}  // namespace localization
