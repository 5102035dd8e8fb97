// The device language: locale names to table names and to LaguageEnums,
// the order of the locale variables, and detection once per process.
#include <gtest/gtest.h>

#include <cstdlib>

#include "localization/LocalizationManager.h"
#include "localization/MiscellaneousHelper.h"

using namespace localization;

namespace {
// Checks how a locale name becomes a table name and a LaguageEnums value, and when that answer is
// kept. The locale source and the detected language are process-wide state, so LocaleGuard
// installs a fixed locale for one test and restores both afterwards. Table-driven cases cover the
// mapping, while two separate tests cover the environment variables and the caching.
class LocaleGuard {
public:
    explicit LocaleGuard(std::string locale) {
        // The lambda holds its own copy of the locale, since it is called long after the
        // constructor's parameter is gone. The held language is then forgotten, so the next
        // question is answered from this source.
        MiscellaneousHelper::SetLocaleSource([locale] { return locale; });
        LocalizationManager::ForgetDetectedLanguage();
    }
    ~LocaleGuard() {
        // An empty function hands the choice back to the environment variables.
        MiscellaneousHelper::SetLocaleSource({});
        LocalizationManager::ForgetDetectedLanguage();
    }
};
}  // namespace

// One locale with both expected answers. They are separate fields because they can disagree:
// "dan_DK" gives "Engleski" for the game tables but da for the service texts.
struct LocaleCase {
    const char* locale;
    const char* serbianName;
    LaguageEnums service;
};
// GoogleTest finds this by argument lookup and prints the locale in place of the struct's raw
// bytes.
void PrintTo(const LocaleCase& c, std::ostream* os) {
    *os << c.locale;
}

class LocaleMapping : public testing::TestWithParam<LocaleCase> {};

TEST_P(LocaleMapping, GivesTableNameAndServiceLanguage) {
    LocaleGuard guard(GetParam().locale);
    EXPECT_EQ(MiscellaneousHelper::ReturnDeviceLocalizationFullNameOnSerbianOldGames(),
              GetParam().serbianName);
    // The first call reads the locale directly, the second goes through the value held for the
    // process; after the guard's reset both must agree.
    EXPECT_EQ(LocalizationManager::GetSystemLanguage(), GetParam().service);
    EXPECT_EQ(LocalizationManager::deviceLanguageLocalization(), GetParam().service);
}

// The spellings vary on purpose: underscore or hyphen before the region, with or without an
// encoding, a modifier after "@", or a bare language code.
INSTANTIATE_TEST_SUITE_P(
    Locales, LocaleMapping,
    testing::Values(
        LocaleCase{"en_US.UTF-8", "Engleski", LaguageEnums::en},
        LocaleCase{"pl_PL.UTF-8", "Poljski", LaguageEnums::pl},
        LocaleCase{"nb_NO.UTF-8", "Norveski", LaguageEnums::nb},
        LocaleCase{"hi_IN.UTF-8", "Hindi", LaguageEnums::hi},
        // A language the game has no texts for.
        LocaleCase{"fa_IR.UTF-8", "Engleski", LaguageEnums::en},
        LocaleCase{"sr_RS.UTF-8@latin", "Srpski", LaguageEnums::sr},
        LocaleCase{"de_AT", "Nemacki", LaguageEnums::de},
        LocaleCase{"el_GR.UTF-8", "Grcki", LaguageEnums::el},
        LocaleCase{"ar_EG.UTF-8", "Arapski", LaguageEnums::ar},
        LocaleCase{"zh_CN.UTF-8", "Kineski", LaguageEnums::zh},
        LocaleCase{"pt-BR", "Portugalski", LaguageEnums::pt}, LocaleCase{"ja", "Japanski", LaguageEnums::ja},
        // A three-letter code keeps its first two letters for the service texts, as the
        // phone's answer does; the game texts take only a two-letter code ("fil" is not Finnish).
        LocaleCase{"dan_DK", "Engleski", LaguageEnums::da}, LocaleCase{"", "Engleski", LaguageEnums::en},
        LocaleCase{"C", "Engleski", LaguageEnums::en}, LocaleCase{"POSIX", "Engleski", LaguageEnums::en}));

TEST(DeviceLanguage, ReadsLcAllThenLcMessagesThenLang) {
    // Without this a source left installed would answer instead of the environment.
    MiscellaneousHelper::SetLocaleSource({});
    std::string saved[3];
    const char* names[3] = {"LC_ALL", "LC_MESSAGES", "LANG"};
    // getenv may return null, which std::string cannot take, and its pointer may not survive a
    // later setenv, so the values are copied first.
    for (int i = 0; i < 3; ++i)
        saved[i] = std::getenv(names[i]) ? std::getenv(names[i]) : "";
    // LC_ALL is set but empty, and an empty value must count as absent: the French LC_MESSAGES is
    // expected, not "".
    setenv("LC_ALL", "", 1);
    setenv("LC_MESSAGES", "fr_FR.UTF-8", 1);
    setenv("LANG", "ru_RU.UTF-8", 1);
    EXPECT_EQ(MiscellaneousHelper::DeviceLocale(), "fr_FR.UTF-8");
    setenv("LC_ALL", "tr_TR.UTF-8", 1);
    EXPECT_EQ(MiscellaneousHelper::ReturnDeviceLocalizationFullNameOnSerbianOldGames(), "Turski");
    // With both stronger variables gone, only LANG is left, so the Russian name appears.
    unsetenv("LC_ALL");
    unsetenv("LC_MESSAGES");
    EXPECT_EQ(MiscellaneousHelper::ReturnDeviceLocalizationFullNameOnSerbianOldGames(), "Ruski");
    for (int i = 0; i < 3; ++i)
        setenv(names[i], saved[i].c_str(), 1);
}

// The first call detects sr and holds it. Switching the source to ja_JP then changes only the
// direct read; the held value stays sr until it is replaced by hand with ko.
TEST(DeviceLanguage, IsDetectedOncePerProcess) {
    LocaleGuard guard("sr_RS");
    EXPECT_EQ(LocalizationManager::deviceLanguageLocalization(), LaguageEnums::sr);
    MiscellaneousHelper::SetLocaleSource([] { return std::string("ja_JP"); });
    EXPECT_EQ(LocalizationManager::deviceLanguageLocalization(), LaguageEnums::sr);
    EXPECT_EQ(LocalizationManager::GetSystemLanguage(), LaguageEnums::ja) << "a direct read is not cached";
    // Replacing the held language leaves the detection done.
    LocalizationManager::SetDeviceLanguageLocalization(LaguageEnums::ko);
    EXPECT_EQ(LocalizationManager::deviceLanguageLocalization(), LaguageEnums::ko);
}
