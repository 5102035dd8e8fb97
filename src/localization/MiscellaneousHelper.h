// The device's language as the game sees it. On the phone the device utility
// library answers; on the desktop the process locale does (LC_ALL, then
// LC_MESSAGES, then LANG, the first one set). Tests install their own source
// so that nothing depends on the machine's locale.
//
// Usage:
//     std::string jezik = MiscellaneousHelper::ReturnDeviceLocalizationFullNameOnSerbianOldGames();
//     MiscellaneousHelper::SetLocaleSource([] { return std::string("sr_RS.UTF-8"); });  // tests
#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace localization {

class MiscellaneousHelper {
public:
    /// Gives a locale name such as "sr_RS.UTF-8"; empty when none is set.
    using LocaleSource = std::function<std::string()>;
    /// Replaces where the locale comes from; an empty function restores the process environment.
    static void SetLocaleSource(LocaleSource source);
    /// The locale name from the current source.
    static std::string DeviceLocale();
    /// The language part of a locale name ("sr" of "sr_RS.UTF-8@latin"); empty for "C", "POSIX" or nothing.
    static std::string LanguageCodeOf(std::string_view locale);
    /// Table name in Serbian for an ISO 639-1 code ("de" gives "Nemacki"), "Engleski" when the game has none.
    static std::string SerbianNameOf(std::string_view code);
    /// The device language as a game-text table name.
    static std::string ReturnDeviceLocalizationFullNameOnSerbianOldGames();
};

}  // namespace localization
