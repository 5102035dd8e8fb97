// What a player reads on the simulated network's test ads and consent form:
// the service texts of the device language, with the overlay's values filled
// in, and Arabic joined and drawn right to left like every service label.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "ads/simulated/TestAdOverlay.h"
#include "backend/headless/HeadlessDriver.h"
#include "engine/render/RenderList.h"
#include "localization/LocalizationManager.h"
#include "localization/MiscellaneousHelper.h"
#include "localization/ServiceTexts.h"
#include "localization/TextFixing.h"

namespace {

using ads::sdk::TestAdOverlay;
using localization::LocalizationManager;
using localization::MiscellaneousHelper;

// Checks the texts the overlay draws by reading the labels from its render list. UseLocale sets
// the device locale, a test opens an ad, a form or a banner, and Drawn runs one overlay frame,
// draws into a new list and returns the text labels. The locale source and the detected language
// are static and outlive a test, so TearDown resets both.
class TestAdOverlayTexts : public testing::Test {
protected:
    void UseLocale(const std::string& locale) {
        // The lambda is kept after this call returns, so it holds its own copy of the locale.
        MiscellaneousHelper::SetLocaleSource([locale] { return locale; });
        LocalizationManager::ForgetDetectedLanguage();
    }
    void TearDown() override {
        MiscellaneousHelper::SetLocaleSource({});
        LocalizationManager::ForgetDetectedLanguage();
    }
    /// The labels the overlay draws on a 1080 x 1920 screen, after `seconds` of real time.
    std::vector<const engine::TextLabel*> Drawn(double seconds = 0) {
        // Frame takes the events by a reference it may change, so even an empty list needs a
        // variable.
        std::vector<engine::InputEvent> none;
        overlay.Frame(none, seconds, 1080, 1920);
        // Starting from an empty list keeps labels of an earlier call out of the result.
        list = {};
        list.screenWidth = 1080;
        list.screenHeight = 1920;
        overlay.Draw(list);
        std::vector<const engine::TextLabel*> labels;
        for (const auto& item : list.items)
            if (item.kind == engine::DrawItem::Kind::Text && item.label)
                labels.push_back(item.label);
        return labels;
    }
    static bool Shows(const std::vector<const engine::TextLabel*>& labels, const std::string& text) {
        // The whole label has to match; a text that merely contains the wanted words does not
        // count.
        return std::any_of(labels.begin(), labels.end(), [&](auto* l) { return l->text == text; });
    }

    backend::HeadlessDriver driver;
    TestAdOverlay overlay;
    engine::RenderList list;
};

TEST_F(TestAdOverlayTexts, ARewardedAdSpeaksTheDeviceLanguageWithItsValuesFilledIn) {
    UseLocale("ja_JP");
    overlay.OpenFullScreen({"AdMob", "Rewarded", "unit-7", 3}, {}, {});
    auto labels = Drawn();
    EXPECT_TRUE(Shows(labels, "テスト広告"));
    EXPECT_TRUE(Shows(labels, "リワード")) << "the kind is named in Japanese";
    // No time has passed yet, so the full 3 seconds stand in the sentence.
    EXPECT_TRUE(Shows(labels, "ごほうびまで 3 秒"));
    EXPECT_TRUE(Shows(labels, "広告ユニット unit-7"));
    EXPECT_FALSE(Shows(labels, "Test Ad"));
    // 3.5 seconds run the count-down out, and the sentence changes to the one for a reward
    // received.
    labels = Drawn(3.5);
    EXPECT_TRUE(Shows(labels, "ごほうびをもらいました"));
}

TEST_F(TestAdOverlayTexts, TheArabicConsentFormIsJoinedAndRightToLeft) {
    UseLocale("ar_EG");
    overlay.OpenConsentForm([](bool) {});
    auto labels = Drawn();
    std::string consent = LocalizationManager::ServiceText(localization::service::kConsent);
    // Guards the checks below: if the table gave an English text here, the search could succeed
    // without any shaping being tested.
    ASSERT_TRUE(localization::HasArabic(consent));
    auto it = std::find_if(labels.begin(), labels.end(),
                           [&](auto* l) { return l->text == localization::ShapeArabic(consent); });
    // The drawn label holds the joined letter forms, so it is compared with the shaped text and
    // not with the raw table entry.
    ASSERT_NE(it, labels.end()) << "the consent button shows the shaped table text";
    EXPECT_TRUE((*it)->rightToLeft);
    EXPECT_FALSE(Shows(labels, "Do not consent"));
}

TEST_F(TestAdOverlayTexts, ABannerNamesItsNetworkAndSizeInTheTableSentence) {
    UseLocale("de_DE");
    int id = overlay.AddBanner("Yandex", "unit-1", ads::sdk::AdSize{320, 50});
    overlay.SetBannerLoaded(id, true);
    // A banner is drawn only when it is both loaded and visible.
    overlay.SetBannerVisible(id, true);
    auto labels = Drawn();
    // The size in the sentence is the ad size in points, not the pixels the strip takes on this
    // screen.
    EXPECT_TRUE(Shows(labels, "Yandex-Banner (320 x 50)"));
    EXPECT_TRUE(Shows(labels, "Testanzeige"));
}

}  // namespace
