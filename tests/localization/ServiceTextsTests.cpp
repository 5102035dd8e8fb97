// Service texts in a headless scene: the manager's table per device language,
// the English fallback, the controllers' refresh rule, and the Z/X test keys.
#include <gtest/gtest.h>

#include "backend/headless/HeadlessDriver.h"
#include "engine/render/Rendering.h"
#include "engine/scene/Scene.h"
#include "localization/LocalizationManager.h"
#include "localization/LocalizationObjectController.h"
#include "localization/MiscellaneousHelper.h"
#include "localization/TextFixing.h"

using namespace localization;

namespace {

// Runs the service texts in a small headless scene with one LocalizationManager and two labels,
// each with a controller that fills it from the table. SetUpLocale fixes the device language and
// then loads the scene, so the labels already show that language when a test starts. Later changes
// follow one path: replace the held language, invalidate the manager's node, raise the
// LocalizeUITexts event. The held language and the locale source are static, so TearDown resets
// them.
void BuildServiceScene(engine::Scene& s) {
    s.CreateObject("Localization")->AddComponent<LocalizationManager>();
    // The object's name carries its table index, so "Text7" shows entry 7 and "Text8" entry 8.
    for (int index : {7, 8}) {
        auto* object = s.CreateObject("Text" + std::to_string(index));
        // A placeholder found in no expected text, so a label that was never filled fails its
        // check.
        object->AddComponent<engine::TextLabel>()->text = "scene text";
        object->AddComponent<LocalizationObjectController>()->indexInXml = index;
    }
}

class ServiceTexts : public testing::Test {
protected:
    // The order matters: the source and the forgotten language must be in place before the load,
    // because the labels are filled from the detected language during it. The ASSERT leaves only
    // this helper, not the calling test.
    void SetUpLocale(const std::string& locale) {
        MiscellaneousHelper::SetLocaleSource([locale] { return locale; });
        LocalizationManager::ForgetDetectedLanguage();
        ASSERT_TRUE(driver.LoadScene("Service"));
    }
    void TearDown() override {
        MiscellaneousHelper::SetLocaleSource({});
        LocalizationManager::ForgetDetectedLanguage();
    }
    // Gives the component itself, for font and direction, where driver.Label gives just the text.
    // The object is not checked for null, so pass only names the scene creates.
    engine::TextLabel* Label(const char* name) {
        return driver.Find(name)->GetComponent<engine::TextLabel>();
    }

    backend::HeadlessDriver driver{
        {.registerScenes = [](engine::Engine& e) { e.RegisterScene("Service", 0, BuildServiceScene); }}};
};

TEST_F(ServiceTexts, LabelsShowTheDeviceLanguage) {
    SetUpLocale("de_DE.UTF-8");
    EXPECT_EQ(driver.Label("Text7"), "Keine Internetverbindung. Bitte schalte WLAN oder mobile Daten ein.");
    EXPECT_EQ(driver.Label("Text8"), "Einstellungen");
    EXPECT_EQ(Label("Text7")->font, kFontUniversal);
    EXPECT_FALSE(Label("Text7")->rightToLeft);
    EXPECT_EQ(LocalizationManager::ServiceText(9), "Beenden");
}

TEST_F(ServiceTexts, ArabicIsRightToLeftInTheArabicFont) {
    SetUpLocale("ar_SA");
    // Joined and in visual order, for a label that draws left to right.
    EXPECT_EQ(driver.Label("Text8"), ShapeArabic("الإعدادات"));
    // The check above would also hold if ShapeArabic returned its input unchanged; this one proves
    // that the text was really shaped.
    EXPECT_NE(driver.Label("Text8"), "الإعدادات");
    EXPECT_EQ(Label("Text8")->font, kFontArabic);
    EXPECT_TRUE(Label("Text8")->rightToLeft);
    EXPECT_EQ(LocalizationManager::ServiceText(8), "الإعدادات") << "the table text itself stays logical";
}

// The scene is loaded in English first so that a manager exists. The held language is then
// switched to NotDefined, and entry 7 must still give the English sentence.
TEST_F(ServiceTexts, LanguageWithoutTableFallsBackToEnglish) {
    SetUpLocale("en_GB");
    auto* manager = LocalizationManager::instance;
    ASSERT_NE(manager, nullptr);
    LocalizationManager::SetDeviceLanguageLocalization(LaguageEnums::NotDefined);
    manager->InvalidateXmlNode();
    EXPECT_EQ(manager->ReturnLocalizedText(7),
              "No internet connection. Please turn on Wi-Fi or mobile data.");
}

// The hand-written text is a probe: any refresh would overwrite it. The first Raise comes with the
// language still French and must leave it alone; the second follows a change to Italian and must
// replace it.
TEST_F(ServiceTexts, RaisingWithAnUnchangedLanguageChangesNothing) {
    SetUpLocale("fr_FR");
    Label("Text8")->text = "changed by hand";
    LocalizationManager::LocalizeUITexts().Raise();
    EXPECT_EQ(driver.Label("Text8"), "changed by hand");
    LocalizationManager::SetDeviceLanguageLocalization(LaguageEnums::it);
    LocalizationManager::instance->InvalidateXmlNode();
    LocalizationManager::LocalizeUITexts().Raise();
    EXPECT_EQ(driver.Label("Text8"), "Impostazioni");
}

// Both labels start in Spanish. While Text8 is inactive the switch to Portuguese reaches only
// Text7, so Text8 keeps "Ajustes" until it is active again, with no second Raise needed.
TEST_F(ServiceTexts, DisabledControllersStopListening) {
    SetUpLocale("es_ES");
    driver.Find("Text8")->SetActive(false);
    driver.Step();
    LocalizationManager::SetDeviceLanguageLocalization(LaguageEnums::pt);
    LocalizationManager::instance->InvalidateXmlNode();
    LocalizationManager::LocalizeUITexts().Raise();
    EXPECT_EQ(driver.Label("Text7"), "Sem conexão com a internet. Ligue o Wi-Fi ou os dados móveis.");
    EXPECT_EQ(driver.Label("Text8"), "Ajustes");
    driver.Find("Text8")->SetActive(true);
    driver.Step();
    EXPECT_EQ(driver.Label("Text8"), "Configurações") << "re-enabled: it catches up at once";
}

TEST_F(ServiceTexts, TestKeysStepThroughTheLanguagesAndWrap) {
    SetUpLocale("en_US");
    driver.PressKey(engine::KeyCode::Z);  // 1 -> 2, ar
    EXPECT_EQ(LocalizationManager::deviceLanguageLocalization(), LaguageEnums::ar);
    // No Raise is called here, so the key press alone has to refresh the labels.
    EXPECT_EQ(driver.Label("Text8"), ShapeArabic("الإعدادات"));
    EXPECT_TRUE(driver.Logs().Contains("Test localization invoked for ---> ar"));
    driver.PressKey(engine::KeyCode::X);
    driver.PressKey(engine::KeyCode::X);  // 2 -> 1 -> wraps to the last, ms
    EXPECT_EQ(LocalizationManager::deviceLanguageLocalization(), LaguageEnums::ms);
    EXPECT_EQ(driver.Label("Text8"), "Tetapan");
    // Coming from Arabic, the direction flag has to be cleared as well as the text replaced.
    EXPECT_FALSE(Label("Text8")->rightToLeft);
    driver.PressKey(engine::KeyCode::Z);  // the last -> wraps to 1, en
    EXPECT_EQ(LocalizationManager::deviceLanguageLocalization(), LaguageEnums::en);
}

}  // namespace
