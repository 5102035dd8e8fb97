// The year wheel in a fixed year: its values, the placeholder, the confirm
// button's state, stepping with the arrows and the age a chosen year gives.
#include <gtest/gtest.h>

#include <memory>

#include "backend/headless/HeadlessDriver.h"
#include "engine/render/Camera.h"
#include "engine/render/Canvas.h"
#include "engine/render/Rendering.h"
#include "services/consent/NeutralAgeScreenController.h"

namespace {

using consent::NeutralAgeScreenController;

// Runs the year wheel in a small scene of its own, without the rest of the consent screen. Start
// fixes the year, builds a driver whose scene holds the labels and the confirm button, and loads
// it; until then `wheel` and `confirm` are null. Step then turns the wheel as a held arrow would,
// Middle reads the label in the centre, and a click on confirm leaves the age in `ages`. The year
// source is static and outlives a test, so TearDown clears it.
class Wheel : public ::testing::Test {
protected:
    void TearDown() override { NeutralAgeScreenController::SetYearSource(nullptr); }

    /// A wheel of `labels` labels, one unit apart, in the year `year`.
    void Start(int year, int labels = 9) {
        // Set before the scene loads, because the wheel's range and values depend on the year. The
        // lambda copies `year`, since it runs after Start has returned.
        NeutralAgeScreenController::SetYearSource([year] { return year; });
        // A test may call Start again: the old driver is then destroyed with its scene, and
        // LoadScene below points `wheel` and `confirm` at the new one.
        driver = std::make_unique<backend::HeadlessDriver>(
            backend::DriverOptions{.registerScenes = [this, labels](engine::Engine& e) {
                e.RegisterScene("Wheel", 0, [this, labels](engine::Scene& s) {
                    s.CreateObject("Camera")->AddComponent<engine::Camera>();
                    auto* screen = s.CreateObject("AgeScreen");
                    wheel = screen->AddComponent<NeutralAgeScreenController>();
                    wheel->alphaFactor = 0.5f;
                    wheel->scaleFactor = 0.8f;
                    for (int i = 0; i < labels; ++i) {
                        auto* label = s.CreateObject("Year" + std::to_string(i), screen);
                        // The integer division puts label labels / 2 at height 0. With 9 labels
                        // the heights run from 4 down to -4, with 8 from 4 down to -3.
                        label->GetTransform().SetLocalPosition({0, static_cast<float>(labels / 2 - i), 0});
                        label->AddComponent<engine::TextLabel>();
                        // Pushed from top to bottom; the tests and the wheel find a label by its
                        // place in this order, so index 3 of 9 is the one just above the middle.
                        wheel->TransformsArray.push_back(label);
                    }
                    confirm = s.CreateObject("Confirm", screen)->AddComponent<engine::Button>();
                    wheel->confirmBtn = confirm;
                    wheel->acceptBtnAction = [this](int age) { ages.push_back(age); };
                });
            }});
        ASSERT_TRUE(driver->LoadScene("Wheel"));
    }

    std::string Middle() {
        return wheel->TransformsArray[static_cast<std::size_t>(wheel->ScrollerMiddleIndex)]
            ->GetComponent<engine::TextLabel>()
            ->text;
    }

    /// Holds an arrow until the wheel has moved `steps` values.
    void Step(bool down, int steps) {
        int start = wheel->currentIndex;
        auto moved = [&] {
            int d = down ? start - wheel->currentIndex : wheel->currentIndex - start;
            // The remainder can be negative after a wrap. Going down from index 0 to 126 gives d =
            // -126; adding the range of 127 makes it 1, which is the one step taken.
            return (d % wheel->yearRange + wheel->yearRange) % wheel->yearRange;
        };
        down ? wheel->DownArrowPressed() : wheel->UpArrowPressed();
        // Letting go finishes the step under way, so let go one value early.
        ASSERT_TRUE(driver->StepUntil([&] { return moved() >= steps - 1; }, 60));
        down ? wheel->DownArrowReleased() : wheel->UpArrowReleased();
        // Both flags are down once the last step has finished; reading the middle label earlier
        // could catch the wheel between two values.
        ASSERT_TRUE(
            driver->StepUntil([&] { return !wheel->continueLerpDown && !wheel->continueLerpUp; }, 10));
        ASSERT_EQ(moved(), steps);
    }

    // Owns the engine and its scene, so `wheel` and `confirm` are valid only as long as this
    // driver lives.
    std::unique_ptr<backend::HeadlessDriver> driver;
    NeutralAgeScreenController* wheel = nullptr;
    engine::Button* confirm = nullptr;
    std::vector<int> ages;
};

TEST_F(Wheel, ValuesInAFixedYear) {
    Start(2025);
    // The years 1900 to 2025 make 126 values, and the placeholder is one more.
    EXPECT_EQ(wheel->yearRange, 127);
    EXPECT_EQ(wheel->initialIndex, 107);
    EXPECT_EQ(wheel->currentIndex, 107);
    EXPECT_EQ(wheel->ValueText(107), "----");
    // Below the placeholder an index is the year minus 1900. Above it the placeholder takes one
    // place, so 2007 is at 108 and not 107.
    EXPECT_EQ(wheel->ValueText(106), "2006");
    EXPECT_EQ(wheel->ValueText(108), "2007");
    EXPECT_EQ(wheel->ValueText(0), "1900");
    EXPECT_EQ(wheel->ValueText(126), "2025");
    // The middle label shows the placeholder, later years above it, earlier below.
    EXPECT_EQ(Middle(), "----");
    EXPECT_EQ(wheel->TransformsArray[3]->GetComponent<engine::TextLabel>()->text, "2007");
    EXPECT_EQ(wheel->TransformsArray[5]->GetComponent<engine::TextLabel>()->text, "2006");
    // Four labels above the middle is index 107 + 4 = 111, and 1900 + 111 - 1 = 2010.
    EXPECT_EQ(wheel->TransformsArray[0]->GetComponent<engine::TextLabel>()->text, "2010");
}

TEST_F(Wheel, LabelsFadeAndShrinkFromTheMiddle) {
    Start(2025);
    for (int i = 0; i < 9; ++i) {
        // The middle of nine labels is index 4. The outermost ones are four away, with alpha 0.5^4
        // = 0.0625 and scale 0.8^4 = 0.4096.
        int distance = std::abs(4 - i);
        auto* label = wheel->TransformsArray[static_cast<std::size_t>(i)];
        EXPECT_FLOAT_EQ(label->GetComponent<engine::TextLabel>()->color.a, std::pow(0.5f, distance)) << i;
        EXPECT_FLOAT_EQ(label->GetTransform().LocalScale().x, std::pow(0.8f, distance)) << i;
    }
}

TEST_F(Wheel, ConfirmIsDisabledOnlyOnThePlaceholder) {
    Start(2025);
    EXPECT_FALSE(confirm->interactable);
    Step(true, 1);
    EXPECT_EQ(Middle(), "2006");
    EXPECT_TRUE(confirm->interactable);
    Step(false, 1);
    EXPECT_EQ(Middle(), "----");
    EXPECT_FALSE(confirm->interactable);
    // Crosses to the other side of the placeholder, to show that the button works for later years
    // as well as earlier ones.
    Step(false, 1);
    EXPECT_EQ(Middle(), "2007");
    EXPECT_TRUE(confirm->interactable);
}

TEST_F(Wheel, ChosenYearGivesTheAgeBeforeThisYearsBirthday) {
    struct Case {
        bool down;
        int steps;
        const char* year;
        int age;
    };
    // Up walks toward later years; 2025 itself is eighteen steps up (the placeholder sits among them).
    const Case cases[] = {{false, 6, "2012", 12}, {true, 1, "2006", 18}, {false, 19, "2025", -1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.year);
        ages.clear();
        // A new wheel for each case, so the steps are counted from the placeholder at 107: six up
        // is 113, the year 2012, and nineteen up is 126, the last index.
        Start(2025);
        Step(c.down, c.steps);
        ASSERT_EQ(Middle(), c.year);
        confirm->Click();
        ASSERT_EQ(ages.size(), 1u);
        // The age is the current year minus the chosen one, minus one: 2025 - 2012 - 1 = 12.
        // Choosing the current year therefore gives -1.
        EXPECT_EQ(ages[0], c.age);
        EXPECT_TRUE(driver->Logs().Contains("User age is " + std::to_string(c.age)));
    }
}

TEST_F(Wheel, WrapsFromTheFirstYearToTheLast) {
    Start(2025);
    // Placed by hand to avoid walking 107 steps; SetupValues then rewrites the labels for the new
    // index.
    wheel->currentIndex = 0;
    wheel->SetupValues();
    EXPECT_EQ(Middle(), "1900");
    Step(true, 1);
    EXPECT_EQ(Middle(), "2025");
    Step(false, 1);
    EXPECT_EQ(Middle(), "1900");
}

TEST_F(Wheel, HeldArrowStepsGetShorterTowardTheShortestStep) {
    Start(2025);
    wheel->DownArrowPressed();
    driver->Advance(5);
    // The step time starts at 2.0 and shrinks while the arrow is held; after this hold it has to
    // lie between 0.6 and 0.7.
    EXPECT_LT(wheel->lerpTime, 0.7f);
    EXPECT_GT(wheel->lerpTime, 0.6f);
    // Read before the release, which finishes the step under way and would add to the count.
    int walked = 107 - wheel->currentIndex;
    wheel->DownArrowReleased();
    EXPECT_GT(walked, 5);
    // Pressing again starts with the long first step.
    wheel->UpArrowPressed();
    EXPECT_FLOAT_EQ(wheel->lerpTime, 2.0f);
}

TEST_F(Wheel, EvenLabelCountIsReportedAndTheWheelStillRuns) {
    Start(2025, 8);
    EXPECT_TRUE(driver->Logs().Contains("Scroller has to have odd number of elements!!!"));
    // 8 / 2 = 4, which Start placed at height 0, so this wheel still has a label in the centre.
    EXPECT_EQ(wheel->ScrollerMiddleIndex, 4);
    EXPECT_EQ(Middle(), "----");
    Step(true, 1);
    EXPECT_EQ(Middle(), "2006");
}

}  // namespace
