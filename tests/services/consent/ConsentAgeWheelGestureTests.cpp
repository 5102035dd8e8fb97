// The age wheel turned as a player would besides its arrows: dragged with a
// finger or the mouse, flicked so it spins on and settles on a year, the mouse
// wheel a year a notch, Page Up and Page Down ten years. A touch that does not
// move it chooses nothing: the placeholder stays and Confirm stays off.
#include <gtest/gtest.h>

#include "ConsentFixture.h"

namespace consenttest {
namespace {

class AgeWheelTest : public ConsentTest {
protected:
    void SetUp() override {
        ConsentTest::SetUp();
        ASSERT_TRUE(Open(shared::Scenes::kConsent));
        auto middle = d().ScreenPointOf(names::kYearPrefix + std::to_string(names::kWheelLabels / 2));
        auto above = d().ScreenPointOf(names::kYearPrefix + std::to_string(names::kWheelLabels / 2 - 1));
        ASSERT_TRUE(middle && above);
        center = *middle;
        slotPixels = above->y - middle->y;
        ASSERT_GT(slotPixels, 10);
    }

    /// Presses the middle of the wheel, moves `slots` slot heights up (negative: down) over
    /// `frames` frames, keeps still for `stillFrames` and lets go.
    void Drag(float slots, int frames, int stillFrames) {
        d().PressAt(center);
        d().Step();
        for (int i = 1; i <= frames; ++i) {
            d().MoveTo({center.x, center.y + slots * slotPixels * static_cast<float>(i) / frames});
            d().Step();
        }
        d().Step(stillFrames);
        d().ReleaseAt({center.x, center.y + slots * slotPixels});
        d().Step();
    }

    bool Settled() { return !wheel()->Gliding(); }

    engine::Vector2 center;
    float slotPixels = 0;
};

TEST_F(AgeWheelTest, DraggingMovesTheWheelASlotAYearAndSettlesOnTheYearUnderTheFinger) {
    // Up by three slots, slowly, then still: the labels came up, earlier years are in the middle.
    Drag(3.2f, 40, 10);
    ASSERT_TRUE(d().StepUntil([&] { return Settled(); }, 2));
    EXPECT_EQ(MiddleYear(), "2004");
    EXPECT_FLOAT_EQ(wheel()->Offset(), 0);
    EXPECT_TRUE(wheel()->confirmBtn->interactable);

    // Down by five and a bit over half: the nearest slot is six later.
    Drag(-5.6f, 40, 10);
    ASSERT_TRUE(d().StepUntil([&] { return Settled(); }, 2));
    EXPECT_EQ(MiddleYear(), "2009");
    ASSERT_TRUE(d().Tap(names::kConfirmButton));
    EXPECT_TRUE(d().Logs().Contains("User age is 15"));
}

TEST_F(AgeWheelTest, ATouchOrANudgeThatSettlesBackChoosesNothing) {
    struct Case {
        float slots;
        const char* what;
    };
    for (const Case& c :
         {Case{0, "a tap"}, Case{0.3f, "a small nudge up"}, Case{-0.4f, "a small nudge down"}}) {
        Drag(c.slots, 10, 10);
        ASSERT_TRUE(d().StepUntil([&] { return Settled(); }, 2)) << c.what;
        EXPECT_EQ(MiddleYear(), "----") << c.what;
        EXPECT_FALSE(wheel()->confirmBtn->interactable) << c.what;
        EXPECT_EQ(wheel()->currentIndex, wheel()->initialIndex) << c.what;
    }
    ASSERT_TRUE(d().Tap(names::kConfirmButton));
    EXPECT_TRUE(d().IsShown(names::kAgeScreen)) << "no year, no age";
}

TEST_F(AgeWheelTest, AFlickSpinsOnAfterTheFingerLiftsAndSettlesOnAYear) {
    // Two slots down in four frames, let go while moving.
    Drag(-2, 4, 0);
    int atRelease = wheel()->currentIndex;
    ASSERT_TRUE(d().StepUntil([&] { return Settled(); }, 5));
    int turned = wheel()->currentIndex - atRelease;
    EXPECT_GE(turned, 3) << "the wheel went on toward later years after the finger lifted";
    EXPECT_FLOAT_EQ(wheel()->Offset(), 0);
    EXPECT_EQ(MiddleYear(), wheel()->ValueText(wheel()->currentIndex));
    EXPECT_TRUE(wheel()->confirmBtn->interactable);

    // The same flick held still before lifting stops where the finger stopped.
    Drag(2, 4, 20);
    int stoppedAt = wheel()->currentIndex;
    ASSERT_TRUE(d().StepUntil([&] { return Settled(); }, 5));
    EXPECT_EQ(wheel()->currentIndex, stoppedAt);
}

TEST_F(AgeWheelTest, MouseWheelTurnsAYearANotchAndPageKeysTenYears) {
    d().Scroll(1);
    EXPECT_EQ(MiddleYear(), "2007") << "the wheel turned away from the player brings later years";
    d().Scroll(-2);
    EXPECT_EQ(MiddleYear(), "2006");
    d().Scroll(1);
    EXPECT_EQ(MiddleYear(), "----");
    EXPECT_FALSE(wheel()->confirmBtn->interactable);

    // Born in 2019: one Page Up and three notches instead of thirteen arrow taps.
    d().PressKey(engine::KeyCode::PageUp);
    EXPECT_EQ(MiddleYear(), "2016");
    d().Scroll(3);
    EXPECT_EQ(MiddleYear(), "2019");
    ASSERT_TRUE(d().StepUntil([&] { return Settled(); }, 2));
    EXPECT_EQ(MiddleYear(), "2019");
    d().PressKey(engine::KeyCode::PageDown);
    d().PressKey(engine::KeyCode::PageDown);
    EXPECT_EQ(MiddleYear(), "2000");
    ASSERT_TRUE(d().StepUntil([&] { return Settled(); }, 2));
    ASSERT_TRUE(d().Tap(names::kConfirmButton));
    EXPECT_TRUE(d().Logs().Contains("User age is 24"));
}

TEST_F(AgeWheelTest, AnArrowTapIsStillOneYearAfterTheWheelWasDragged) {
    auto tapArrow = [&] {
        ASSERT_TRUE(d().Tap(names::kUpArrow));
        ASSERT_TRUE(d().StepUntil([&] { return !wheel()->continueLerpUp; }, 2));
    };
    Drag(1.4f, 20, 5);
    ASSERT_TRUE(d().StepUntil([&] { return Settled(); }, 2));
    EXPECT_EQ(MiddleYear(), "2006");
    tapArrow();
    EXPECT_EQ(MiddleYear(), "----");
    tapArrow();
    EXPECT_EQ(MiddleYear(), "2007");
}

}  // namespace
}  // namespace consenttest
