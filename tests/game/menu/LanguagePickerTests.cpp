// The language button as a family meets it: on the options dialog and on the
// older menu it shows the language's own name, opens the list of every
// language, and a pick changes every text at once and stays over restarts.
#include <gtest/gtest.h>

#include "engine/input/Input.h"
#include "game/menu/LanguagePicker.h"
#include "game/menu/LegacyMenuFixture.h"
#include "game/menu/MainSceneNames.h"
#include "game/menu/MenuFixture.h"
#include "game/shared/SceneNames.h"
#include "localization/GameLanguages.h"
#include "localization/LocalizationKeys.h"
#include "localization/TextFixing.h"
#include "localization/TextTable.h"

namespace menutest {
namespace {

namespace n = menu::names;

std::string CaptionOf(backend::HeadlessDriver& d, const std::string& object) {
    return d.Find(object)->FindDescendant("Text")->GetComponent<engine::TextLabel>()->text;
}
std::string TextOf(backend::HeadlessDriver& d, const std::string& object) {
    return d.Find(object)->FindDescendant("Tekst")->GetComponent<engine::TextLabel>()->text;
}
std::string Row(const char* table) {
    return std::string(menu::kLanguageRowPrefix) + table;
}

TEST_F(MenuTest, TheOptionsDialogsLanguageButtonChangesEveryTextAtOnce) {
    ASSERT_TRUE(d().LoadScene(shared::Scenes::kMainScene));
    ASSERT_TRUE(d().Tap(n::kPlayButton));
    ASSERT_TRUE(d().IsShown(menu::kLanguageButton));
    EXPECT_EQ(CaptionOf(d(), menu::kLanguageButton), "English");
    EXPECT_FALSE(d().IsShown(menu::kLanguageList));

    ASSERT_TRUE(d().Tap(menu::kLanguageButton));
    ASSERT_TRUE(d().IsShown(menu::kLanguageList));
    // Every language is listed by its own name, Arabic joined.
    for (const auto& l : localization::GameLanguages()) {
        ASSERT_TRUE(d().IsShown(Row(l.table))) << l.table;
        std::string own =
            localization::HasArabic(l.ownName) ? localization::ShapeArabic(l.ownName) : l.ownName;
        EXPECT_EQ(CaptionOf(d(), Row(l.table)), own) << l.table;
    }
    ASSERT_TRUE(d().Tap(Row("Nemacki")));
    EXPECT_FALSE(d().IsShown(menu::kLanguageList));
    EXPECT_EQ(d().Prefs().GetString(localization::kLanguageKey), "Nemacki");
    EXPECT_TRUE(localization::LanguageChosenByPlayer());
    auto german = localization::TextTable::LoadGame("Nemacki");
    ASSERT_TRUE(german);
    EXPECT_EQ(TextOf(d(), n::kBackButton), german->Entry(36));
    EXPECT_EQ(TextOf(d(), n::kOptionsPlayButton), german->Entry(25));
    EXPECT_EQ(CaptionOf(d(), menu::kLanguageButton), "Deutsch");

    // Back on the entry dialog the words are German too, and a new visit keeps them.
    ASSERT_TRUE(d().Tap(n::kBackButton));
    EXPECT_EQ(TextOf(d(), n::kPlayButton), german->Entry(25));
    ASSERT_TRUE(d().LoadScene(shared::Scenes::kMainScene));
    EXPECT_EQ(TextOf(d(), n::kTutorialButton), german->Entry(26));
}

TEST_F(MenuTest, TheLanguageListClosesWithoutAChoice) {
    ASSERT_TRUE(d().LoadScene(shared::Scenes::kMainScene));
    ASSERT_TRUE(d().Tap(n::kPlayButton));
    ASSERT_TRUE(d().Tap(menu::kLanguageButton));
    ASSERT_TRUE(d().Tap(menu::kLanguageListClose));
    EXPECT_FALSE(d().IsShown(menu::kLanguageList));
    EXPECT_FALSE(d().Prefs().HasKey(localization::kLanguageKey));
    EXPECT_FALSE(localization::LanguageChosenByPlayer());
    EXPECT_TRUE(d().IsShown(n::kOptionsDialog));
}

TEST_F(MenuTest, TheBackKeyClosesTheListAndLeavesTheOptionsOpen) {
    ASSERT_TRUE(d().LoadScene(shared::Scenes::kMainScene));
    ASSERT_TRUE(d().Tap(n::kPlayButton));
    ASSERT_TRUE(d().Tap(menu::kLanguageButton));
    d().PressKey(engine::KeyCode::Escape);
    EXPECT_FALSE(d().IsShown(menu::kLanguageList));
    EXPECT_TRUE(d().IsShown(n::kOptionsDialog)) << "the back key only closed the list";
    // The next press, a moment later, is the options dialog's own again.
    d().Step();
    d().PressKey(engine::KeyCode::Escape);
    EXPECT_FALSE(d().IsShown(n::kOptionsDialog));
    EXPECT_TRUE(d().IsShown(n::kEntryDialog));
}

TEST_F(LegacyMenuTest, TheOlderMenuNeitherQuitsNorActsThroughTheOpenList) {
    ASSERT_TRUE(d().LoadScene(shared::Scenes::kLegacyMenu));
    ASSERT_TRUE(d().Tap(menu::kLanguageButton));
    // A tap where the start button lies behind the list opens nothing.
    ASSERT_TRUE(d().Tap("Dugme1"));
    EXPECT_FALSE(d().IsShown("DrugiMeniStrana"));
    d().PressKey(engine::KeyCode::Escape);
    EXPECT_FALSE(d().IsShown(menu::kLanguageList));
    EXPECT_FALSE(d().Logs().Contains("Escape 4")) << "the back key closed the list, it did not quit";
    d().Step();
    ASSERT_TRUE(d().Tap("Dugme1"));
    EXPECT_TRUE(d().IsShown("DrugiMeniStrana"));
}

TEST_F(LegacyMenuTest, TheOlderMenusLanguageButtonKeepsItsChoiceOverRestarts) {
    ASSERT_TRUE(d().LoadScene(shared::Scenes::kLegacyMenu));
    ASSERT_TRUE(d().Tap(menu::kLanguageButton));
    ASSERT_TRUE(d().IsShown(menu::kLanguageList));
    ASSERT_TRUE(d().Tap(Row("Arapski")));
    EXPECT_FALSE(d().IsShown(menu::kLanguageList));
    auto arabic = localization::TextTable::LoadGame("Arapski");
    ASSERT_TRUE(arabic);
    EXPECT_EQ(d().Label("Dugme1Tekst"), localization::ShapeArabic(arabic->Entry(25)));
    EXPECT_EQ(d().Prefs().GetString(localization::kLanguageKey), "Arapski");
    // The menu stays where it was: a tap through the list opened nothing.
    EXPECT_TRUE(d().IsShown("PrviMeniStrana"));

    Launch();
    ASSERT_TRUE(d().LoadScene(shared::Scenes::kLegacyMenu));
    EXPECT_EQ(d().Prefs().GetString(localization::kLanguageKey), "Arapski");
}

}  // namespace
}  // namespace menutest
