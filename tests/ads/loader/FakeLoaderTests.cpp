// The start-up loader as a player meets it: the first session steps aside,
// later sessions fill both bars and wait for the continue button, which asks
// for the entry interstitial; a second visit in one process steps aside.
#include <gtest/gtest.h>

#include "ads/loader/FakeLoader.h"
#include "ads/loader/LoaderNames.h"
#include "ads/loader/LoaderSceneBuilder.h"
#include "engine/render/Rendering.h"
#include "engine/time/Time.h"
#include "game/shared/Komunikacija.h"
#include "support/SceneFixture.h"
#include "support/ScreenChecks.h"

namespace {

using namespace ads::loader;

/// Stands where the ad orchestration will: it notes each interstitial it is asked for.
class EntryAdRecorder : public engine::Component {
public:
    // Not owned. The handler reads this pointer only when a string message arrives, so setting it
    // after AddComponent is enough, but it must be set before the first such message.
    std::vector<std::string>* asked = nullptr;
    void Awake() override {
        OnMessage("PrikaziReklamu", [this](const engine::MessageArg& arg) {
            if (auto* where = std::get_if<std::string>(&arg))
                asked->push_back(*where);
        });
    }
};

// The scene's inputs are lambdas that capture this fixture, so a test can still change adsOnStart
// or entryAdsFirstSession after SetUp has registered the scene, as the tests do just before Open.
// Copied values would keep the defaults.
class LoaderTest : public support::SceneTest {
protected:
    void SetUp() override {
        // The flag is static and a run of the loader leaves it false, so without this reset a
        // test's result would depend on the tests that ran before it in the process.
        FakeLoader::firstTime = true;
        support::SceneTest::SetUp();
        Register();
    }

    void Register() {
        d().Engine().RegisterScene(
            shared::Scenes::kLoader, shared::Scenes::kLoaderIndex, [this](engine::Scene& s) {
                LoaderSceneInputs inputs;
                inputs.startValues.showAdsOnStart = [this] { return adsOnStart; };
                inputs.startValues.showEntryAdsFirstSession = [this] { return entryAdsFirstSession; };
                inputs.startValues.playClickSound = [this] { ++clicks; };
                BuildLoaderScene(s, inputs);
            });
    }

    // The recorder sits on a long-lived object because it is made before Open loads the loader
    // scene. Tests that skip this call take the path with no Komunikacija object.
    void AddKomunikacija() {
        auto* k = d().Engine().LongLived().CreateObject(shared::Komunikacija::kObject);
        k->AddComponent<EntryAdRecorder>()->asked = &adsAsked;
    }

    // Runs from 0 for empty to 1 for full. There is no null check, so call it only while the
    // loader scene with its bars is open.
    float Fill(const char* bar) { return d().Find(bar)->GetComponent<engine::Image>()->fillAmount; }

    bool adsOnStart = true;
    bool entryAdsFirstSession = false;
    int clicks = 0;
    std::vector<std::string> adsAsked;
};

TEST_F(LoaderTest, FirstSessionStepsAsideAfterOneSecond) {
    AddKomunikacija();
    ASSERT_TRUE(Open(shared::Scenes::kLoader));
    // The two advances bracket the one-second wait: at 0.9 s nothing is stored yet, at 0.9 + 0.2 =
    // 1.1 s the key is written and the menu is open.
    d().Advance(0.9f);
    EXPECT_FALSE(d().Prefs().HasKey(kCheckFirstSession));
    EXPECT_EQ(d().CurrentScene(), shared::Scenes::kLoader);
    d().Advance(0.2f);
    EXPECT_TRUE(d().Logs().Contains("RUN LOADER"));
    EXPECT_EQ(d().Prefs().GetString(kCheckFirstSession), "aaa");
    EXPECT_EQ(d().CurrentScene(), shared::Scenes::kMainScene);
    EXPECT_TRUE(adsAsked.empty());
    EXPECT_FALSE(FakeLoader::firstTime);
}

TEST_F(LoaderTest, LaterSessionFillsBothBarsThenContinueShowsTheEntryAd) {
    AddKomunikacija();
    d().Prefs().SetString(kCheckFirstSession, "aaa");
    ASSERT_TRUE(Open(shared::Scenes::kLoader));
    EXPECT_TRUE(d().IsShown(kChickens));
    EXPECT_FALSE(d().IsShown(kContinueButton));
    // Filling starts after the one-second wait, so the bars are still empty at 1.0 s. At 2.0 s
    // they are about one second into a fill of about two, near half; the loose limits 0.1 and 0.9
    // keep the check from depending on the exact frame.
    d().Advance(1.0f);
    EXPECT_FLOAT_EQ(Fill(kFillBar1), 0.0f);
    d().Advance(1.0f);
    EXPECT_GT(Fill(kFillBar1), 0.1f);
    EXPECT_LT(Fill(kFillBar1), 0.9f);
    EXPECT_FLOAT_EQ(Fill(kFillBar1), Fill(kFillBar2));
    ASSERT_TRUE(d().StepUntil([&] { return d().IsShown(kContinueButton); }, 5));
    EXPECT_FLOAT_EQ(Fill(kFillBar1), 1.0f);
    EXPECT_FLOAT_EQ(Fill(kFillBar2), 1.0f);
    EXPECT_FALSE(d().IsShown(kChickens));
    EXPECT_EQ(d().Label(kContinueCaption), "Continue");
    // The player must tap: nothing opens by itself.
    d().Advance(3);
    EXPECT_EQ(d().CurrentScene(), shared::Scenes::kLoader);

    ASSERT_TRUE(d().Tap(kContinueButton));
    EXPECT_EQ(clicks, 1);
    EXPECT_TRUE(d().Logs().Contains("ovde zovi reklame admob"));
    EXPECT_EQ(adsAsked, std::vector<std::string>{"entry"});
    d().Step();
    EXPECT_EQ(d().CurrentScene(), shared::Scenes::kMainScene);
}

// 101 steps of 0.02 s: about 2 s of filling, whatever the frame rate, and
// never sooner than the steps add up to.
TEST_F(LoaderTest, BarsFillInAboutTwoSecondsAtSixtyFramesASecond) {
    d().Prefs().SetString(kCheckFirstSession, "aaa");
    ASSERT_TRUE(Open(shared::Scenes::kLoader));
    ASSERT_TRUE(d().StepUntil([&] { return d().Logs().Contains("RUN LOADER"); }, 2));
    double started = engine::Time::TimeAsDouble();
    // Waiting one frame per 0.02 s step would finish in 101 / 60 = 1.68 s, and rounding each step
    // up to whole frames would take 202 frames, or 3.37 s; both miss the limits below. Carrying
    // the time over needs 2.02 s, which is reached on frame 122, at about 2.033 s.
    ASSERT_TRUE(d().StepUntil([&] { return Fill(kFillBar1) >= 1.0f; }, 5));
    double filled = engine::Time::TimeAsDouble() - started;
    EXPECT_GE(filled, 2.0);
    EXPECT_LE(filled, 2.04);
    EXPECT_TRUE(d().IsShown(kContinueButton));
}

TEST_F(LoaderTest, AdsOffOnStartOpensTheMenuWhenTheBarsAreFull) {
    adsOnStart = false;
    d().Prefs().SetString(kCheckFirstSession, "aaa");
    ASSERT_TRUE(Open(shared::Scenes::kLoader));
    ASSERT_TRUE(d().StepUntil([&] { return d().CurrentScene() == shared::Scenes::kMainScene; }, 8));
    EXPECT_TRUE(d().Logs().Contains("ugasene reklame na ulazu"));
    // No click sound means the menu opened without a tap on the continue button.
    EXPECT_EQ(clicks, 0);
}

TEST_F(LoaderTest, FirstSessionWithEntryAdsRunsTheLoader) {
    entryAdsFirstSession = true;
    ASSERT_TRUE(Open(shared::Scenes::kLoader));
    ASSERT_TRUE(d().StepUntil([&] { return d().IsShown(kContinueButton); }, 8));
    EXPECT_EQ(d().Prefs().GetString(kCheckFirstSession), "aaa");
    // Without the ad orchestration the tap still opens the menu.
    ASSERT_TRUE(d().Tap(kContinueButton));
    EXPECT_TRUE(d().Logs().Contains("No Komunikacija"));
    d().Step();
    EXPECT_EQ(d().CurrentScene(), shared::Scenes::kMainScene);
}

TEST_F(LoaderTest, SecondVisitInOneProcessStepsAside) {
    d().Prefs().SetString(kCheckFirstSession, "aaa");
    ASSERT_TRUE(Open(shared::Scenes::kLoader));
    ASSERT_TRUE(d().StepUntil([&] { return d().IsShown(kContinueButton); }, 8));
    ASSERT_TRUE(d().Tap(kContinueButton));
    d().Step();
    ASSERT_EQ(d().CurrentScene(), shared::Scenes::kMainScene);

    // Nothing puts firstTime back to true between the visits, while the stored key is the same for
    // both.
    ASSERT_TRUE(Open(shared::Scenes::kLoader));
    d().Advance(1.1f);
    EXPECT_EQ(d().CurrentScene(), shared::Scenes::kMainScene);
    EXPECT_EQ(clicks, 1);
}

TEST_F(LoaderTest, LeavingTheLoaderSceneOpensNothingMore) {
    d().Prefs().SetString(kCheckFirstSession, "aaa");
    ASSERT_TRUE(Open(shared::Scenes::kLoader));
    // 1.5 s is past the one-second wait and short of the roughly three seconds full bars need, so
    // the scene is left in mid-fill.
    d().Advance(1.5f);
    d().Engine().QueueLoad(shared::Scenes::kTicTacToe);
    d().Step(2);
    EXPECT_EQ(d().CurrentScene(), shared::Scenes::kTicTacToe);
}

// On a landscape screen the loader uses the width: long bars at the top and
// bottom edges, a title large enough for the screen, and nothing of the middle
// group reaching a bar or an edge.
TEST_F(LoaderTest, LandscapeUsesTheWidthAndKeepsTheMiddleClearOfTheBars) {
    struct Shape {
        int width, height;
    };
    for (Shape shape : {Shape{1280, 720}, Shape{2400, 1080}, Shape{1024, 768}, Shape{1920, 1080}}) {
        SCOPED_TRACE(std::to_string(shape.width) + "x" + std::to_string(shape.height));
        Start(shape.width, shape.height);
        Register();
        d().Prefs().SetString(kCheckFirstSession, "aaa");
        ASSERT_TRUE(Open(shared::Scenes::kLoader));
        // Half a second is inside the one-second wait, so the loader is still open and its bars
        // are empty when they are measured.
        d().Advance(0.5f);
        float w = static_cast<float>(shape.width), h = static_cast<float>(shape.height);
        std::vector<support::Box> bars;
        for (const char* bar : {kFillBar1, kFillBar2}) {
            auto* fill = d().Find(bar)->GetComponent<engine::Image>();
            // The box is built from the image's size, not its fillAmount, so an empty bar is
            // measured at its full length.
            support::Box box = support::ScreenBox(fill->GetGameObject(), fill->size);
            EXPECT_TRUE(box.Inside(w, h)) << bar;
            EXPECT_GE(box.Width(), 0.4f * w) << bar;
            bars.push_back(box);
        }
        for (const char* text : {"NaslovFaceOff", "NaslovMath", "LoadingCaption"}) {
            support::Box box = support::LabelBox(d().Find(text)->GetComponent<engine::TextLabel>());
            EXPECT_TRUE(box.Inside(w, h)) << text;
            for (const support::Box& bar : bars)
                EXPECT_FALSE(box.Overlaps(bar)) << text << " over a bar";
        }
        EXPECT_GE(support::LinePixels(d().Find("NaslovFaceOff")->GetComponent<engine::TextLabel>()), h / 10);
    }
}

}  // namespace
