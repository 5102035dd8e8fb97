// The normal start as a player meets it: the age question on a fresh data
// folder, then the loader, then the menu, whose first frame already shows its
// whole title; a returning player never sees the wheel; and without a network
// the game still reaches the menu, or waits on the dialog when the deployment
// asks for the online check.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "ads/Komunikacija.h"
#include "ads/loader/FakeLoader.h"
#include "ads/loader/LoaderNames.h"
#include "app/SceneList.h"
#include "common/Settings.h"
#include "services/consent/ConsentNames.h"
#include "services/consent/GDPRController.h"
#include "services/consent/NeutralAgeScreenController.h"
#include "support/SceneFixture.h"
#include "support/ScreenChecks.h"

namespace {

namespace names = consent::names;
using consent::GDPRController;

class StartupJourney : public support::SceneTest {
protected:
    void SetUp() override {
        ads::loader::FakeLoader::firstTime = true;
        consent::NeutralAgeScreenController::SetYearSource([] { return 2025; });
        support::SceneTest::SetUp();
    }
    void TearDown() override {
        support::SceneTest::TearDown();
        consent::NeutralAgeScreenController::SetYearSource(nullptr);
    }

    bool Reaches(const std::string& scene, float seconds) {
        return d().StepUntil([&] { return d().CurrentScene() == scene; }, seconds);
    }
};

TEST_F(StartupJourney, FreshStartAsksTheAgeThenOpensTheMenu) {
    EXPECT_EQ(std::string(app::FirstScene()), shared::Scenes::kConsent);
    ASSERT_TRUE(Open(app::FirstScene()));
    ASSERT_TRUE(d().IsShown(names::kAgeScreen));
    // Nothing moves on while the player has not answered.
    d().Advance(10);
    EXPECT_EQ(d().CurrentScene(), shared::Scenes::kConsent);

    ASSERT_TRUE(d().Press(names::kDownArrow));
    d().Step();
    ASSERT_TRUE(d().Release(names::kDownArrow));
    d().Advance(1);
    ASSERT_TRUE(d().Tap(names::kConfirmButton));
    EXPECT_EQ(d().Prefs().GetInt(GDPRController::userAgePrefsKey, 0), 18);

    // The consent module answers, or the watchdog opens the game within five seconds.
    ASSERT_TRUE(Reaches(shared::Scenes::kLoader, 5.5f));
    // The first session steps aside after the loader's one-second check.
    ASSERT_TRUE(Reaches(shared::Scenes::kMainScene, 1.5f));
    EXPECT_TRUE(d().Prefs().HasKey(ads::loader::kCheckFirstSession));
}

/// The menu title's labels on this frame: "Face-Off", "MATH" and the four signs, by name, with
/// their text and screen box, and whether each is drawn and seen (shown, not see-through).
std::map<std::string, std::pair<std::string, support::Box>> TitleLabels(backend::HeadlessDriver& d) {
    std::map<std::string, std::pair<std::string, support::Box>> found;
    engine::Scene& scene = d.Engine().ActiveScene();
    std::vector<engine::TextLabel*> shown = support::ShownLabels(scene);
    auto add = [&](const std::string& name, engine::GameObject* o) {
        auto* label = o ? o->GetComponent<engine::TextLabel>() : nullptr;
        bool seen =
            label && std::find(shown.begin(), shown.end(), label) != shown.end() && label->color.a > 0.9f;
        if (seen)
            found[name] = {label->text, support::LabelBox(label)};
    };
    add("NaslovFaceOff", d.Find("NaslovFaceOff"));
    add("NaslovMath", d.Find("NaslovMath"));
    for (int i = 0; i < 4; ++i) {
        engine::GameObject* bubble = d.Find("Znak" + std::to_string(i));
        add("Znak" + std::to_string(i), bubble ? bubble->FindDescendant("Tekst") : nullptr);
    }
    return found;
}

TEST_F(StartupJourney, TheMenusFirstFrameAfterTheLoaderShowsTheWholeTitle) {
    // A first start: the loader steps aside after its check, and the frame that opens the menu draws it.
    ASSERT_TRUE(Open(shared::Scenes::kLoader));
    ASSERT_TRUE(Reaches(shared::Scenes::kMainScene, 6));
    auto afterLoader = TitleLabels(d());

    Start(1080, 1920);
    ASSERT_TRUE(Open(shared::Scenes::kMainScene));
    auto direct = TitleLabels(d());
    ASSERT_EQ(direct.size(), 6u) << "the menu opened directly shows its title and signs";

    const std::map<std::string, std::string> texts = {
        {"NaslovFaceOff", "Face-Off"}, {"NaslovMath", "MATH"}, {"Znak0", "+"},
        {"Znak1", "\u2212"},           {"Znak2", "\u00d7"},    {"Znak3", "\u00f7"}};
    for (const auto& [name, text] : texts) {
        SCOPED_TRACE(name);
        auto it = afterLoader.find(name);
        ASSERT_NE(it, afterLoader.end()) << "not seen on the first frame after the loader";
        EXPECT_EQ(it->second.first, text);
        const support::Box& box = it->second.second;
        const support::Box& expected = direct[name].second;
        EXPECT_TRUE(box.Inside(1080, 1920));
        EXPECT_NEAR(box.minX, expected.minX, 1);
        EXPECT_NEAR(box.minY, expected.minY, 1);
        EXPECT_NEAR(box.Width(), expected.Width(), 1);
    }
}

TEST_F(StartupJourney, ReturningPlayerGoesThroughTheLoaderToTheMenu) {
    d().Prefs().SetInt(GDPRController::userAgePrefsKey, 30);
    d().Prefs().SetString(ads::loader::kCheckFirstSession, "aaa");
    ASSERT_TRUE(Open(app::FirstScene()));
    EXPECT_FALSE(d().IsShown(names::kAgeScreen));
    EXPECT_TRUE(d().IsShown(names::kLoader));
    ASSERT_TRUE(Reaches(shared::Scenes::kLoader, 5.5f));
    ASSERT_TRUE(d().StepUntil([&] { return d().IsShown(ads::loader::kContinueButton); }, 6));
    ASSERT_TRUE(d().Tap(ads::loader::kContinueButton));
    ASSERT_TRUE(Reaches(shared::Scenes::kMainScene, 0.5f));
}

TEST_F(StartupJourney, RemoteFirstSessionSwitchRunsTheLoader) {
    ads::Komunikacija::showEntryAdsFirstSession = true;
    d().Prefs().SetInt(GDPRController::userAgePrefsKey, 30);
    ASSERT_TRUE(Open(app::FirstScene()));
    ASSERT_TRUE(Reaches(shared::Scenes::kLoader, 5.5f));
    EXPECT_TRUE(d().StepUntil([&] { return d().IsShown(ads::loader::kContinueButton); }, 6));
    ads::Komunikacija::showEntryAdsFirstSession = false;
}

TEST_F(StartupJourney, OfflineWithoutTheOnlineCheckStillReachesTheMenu) {
    common::Settings::Set({{"network", {{"available", false}}}});
    d().Prefs().SetInt(GDPRController::userAgePrefsKey, 30);
    ASSERT_TRUE(Open(app::FirstScene()));
    ASSERT_TRUE(Reaches(shared::Scenes::kMainScene, 8));
}

TEST_F(StartupJourney, OfflineWithTheOnlineCheckWaitsOnTheDialog) {
    common::Settings::Set({{"startup", {{"onlineCheck", true}}}, {"network", {{"available", false}}}});
    d().Prefs().SetInt(GDPRController::userAgePrefsKey, 30);
    ASSERT_TRUE(Open(app::FirstScene()));
    ASSERT_TRUE(Reaches(shared::Scenes::kLoader, 5.5f));
    d().Advance(5);
    EXPECT_EQ(d().CurrentScene(), shared::Scenes::kLoader);
    EXPECT_TRUE(d().IsShown("AlertView"));
    // Quitting is always a way out.
    ASSERT_TRUE(d().Tap(ads::loader::kAlertDecline));
    EXPECT_TRUE(d().Engine().QuitRequested());
}

TEST_F(StartupJourney, AnotherFirstSceneStillWorks) {
    ASSERT_TRUE(Open(shared::Scenes::kTicTacToe));
    d().Advance(6);
    EXPECT_EQ(d().CurrentScene(), shared::Scenes::kTicTacToe);
    EXPECT_EQ(GDPRController::instance, nullptr);
}

}  // namespace
