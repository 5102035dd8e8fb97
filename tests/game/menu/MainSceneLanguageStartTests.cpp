// The game's language on a first start: the device's when the game has its
// texts, stored so every later scene agrees; a stored language kept; and the
// older menu's once-per-run device language, which yields to a language the
// player picked.
#include <gtest/gtest.h>

#include "game/menu/LegacyMenuFixture.h"
#include "game/menu/MainSceneNames.h"
#include "game/menu/MenuFixture.h"
#include "game/shared/SceneNames.h"
#include "localization/GameLanguages.h"
#include "localization/LocalizationKeys.h"
#include "localization/MiscellaneousHelper.h"
#include "localization/TextFixing.h"
#include "localization/TextTable.h"

namespace menutest {
namespace {

using localization::MiscellaneousHelper;

// Table entry of the start caption, read for the Play button of the main scene and for the older
// menu's start button alike.
constexpr int kPlayEntry = 25;

// Makes the device report a given locale for as long as the object lives. The source is shared by
// the whole process, so the destructor sets an empty one and the next test does not inherit it. It
// does not restore an earlier source, so two of these must not be nested.
class DeviceLocale {
public:
    explicit DeviceLocale(std::string locale) {
        // The lambda keeps its own copy of the string, since it is called long after the
        // constructor's parameter is gone.
        MiscellaneousHelper::SetLocaleSource([locale] { return locale; });
    }
    ~DeviceLocale() { MiscellaneousHelper::SetLocaleSource({}); }
};

// Needs a scene with the Play button loaded: the lookups are chained without null checks, so a
// missing object crashes instead of failing an expectation.
std::string PlayCaption(backend::HeadlessDriver& d) {
    return d.Find(menu::names::kPlayButton)->FindDescendant("Tekst")->GetComponent<engine::TextLabel>()->text;
}

struct DeviceCase {
    const char* locale;
    const char* language;
};
// GoogleTest finds this by argument lookup and names a failing case by its locale instead of
// dumping the struct's bytes.
void PrintTo(const DeviceCase& c, std::ostream* os) {
    *os << c.locale;
}

class FirstStart : public MenuTest, public testing::WithParamInterface<DeviceCase> {};

TEST_P(FirstStart, TheMenuSpeaksTheDevicesLanguageAndStoresIt) {
    // Set before the start and the scene load, so the first look at the device already sees this
    // locale.
    DeviceLocale device(GetParam().locale);
    Start(1080, 1920);
    ASSERT_TRUE(d().LoadScene(shared::Scenes::kMainScene));
    EXPECT_EQ(d().Prefs().GetString(localization::kLanguageKey), GetParam().language);
    auto table = localization::TextTable::LoadGame(GetParam().language);
    ASSERT_TRUE(table);
    std::string play = table->Entry(kPlayEntry);
    // Labels hold Arabic in its joined form, so the raw table entry would not match there.
    EXPECT_EQ(PlayCaption(d()),
              std::string(GetParam().language) == "Arapski" ? localization::ShapeArabic(play) : play);
    // Rules out a table whose own entry is the English word, which the comparison above would
    // accept.
    EXPECT_NE(PlayCaption(d()), "Play");
    EXPECT_FALSE(localization::LanguageChosenByPlayer()) << "the device chose, not the player";
}

INSTANTIATE_TEST_SUITE_P(Devices, FirstStart,
                         testing::Values(DeviceCase{"de_DE.UTF-8", "Nemacki"},
                                         DeviceCase{"ar_EG.UTF-8", "Arapski"},
                                         DeviceCase{"ja_JP.UTF-8", "Japanski"},
                                         DeviceCase{"hi_IN.UTF-8", "Hindi"},
                                         DeviceCase{"ru_RU.UTF-8", "Ruski"}));

TEST_F(MenuTest, ADeviceLanguageWithoutTextsStoresNothingAndPlaysInEnglish) {
    DeviceLocale device("fa_IR.UTF-8");
    Start(1080, 1920);
    ASSERT_TRUE(d().LoadScene(shared::Scenes::kMainScene));
    // Checks for the key itself, so even an empty stored value would fail.
    EXPECT_FALSE(d().Prefs().HasKey(localization::kLanguageKey));
    EXPECT_EQ(PlayCaption(d()), "Play");
}

TEST_F(MenuTest, AStoredLanguageIsNeverReplacedByTheDevices) {
    DeviceLocale device("de_DE.UTF-8");
    Start(1080, 1920);
    ASSERT_TRUE(Open(shared::Scenes::kMainScene, "Ruski"));
    EXPECT_EQ(d().Prefs().GetString(localization::kLanguageKey), "Ruski");
    EXPECT_EQ(PlayCaption(d()), localization::TextTable::LoadGame("Ruski")->Entry(kPlayEntry));
}

TEST_F(LegacyMenuTest, TheDeviceLanguageYieldsToThePlayersOwnChoice) {
    DeviceLocale device("de_DE.UTF-8");
    // SetUp has already launched once without this locale, so the app is started again under it.
    Launch();
    ASSERT_TRUE(d().LoadScene(shared::Scenes::kLegacyMenu));
    EXPECT_EQ(d().Prefs().GetString(localization::kLanguageKey), "Nemacki");

    // Set elsewhere without the button: the next run's first start takes the device's again.
    d().Prefs().SetString(localization::kLanguageKey, "Ruski");
    // Launch saves the preferences before dropping the driver and sets the once-per-run flags
    // back, so "Ruski" is on disk and still gives way to the device.
    Launch();
    ASSERT_TRUE(d().LoadScene(shared::Scenes::kLegacyMenu));
    EXPECT_EQ(d().Prefs().GetString(localization::kLanguageKey), "Nemacki");

    // Picked on a language button: it stays over restarts.
    localization::ChooseLanguage("Ruski");
    // The same value in the same key now survives, because ChooseLanguage also marks the language
    // as the player's own.
    Launch();
    ASSERT_TRUE(d().LoadScene(shared::Scenes::kLegacyMenu));
    EXPECT_EQ(d().Prefs().GetString(localization::kLanguageKey), "Ruski");
    EXPECT_EQ(d().Label("Dugme1Tekst"), localization::TextTable::LoadGame("Ruski")->Entry(kPlayEntry));
}

}  // namespace
}  // namespace menutest
