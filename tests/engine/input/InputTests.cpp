// Input: touch phases, the mouse as pointer and touch, fingers, keys, and
// presses and releases that arrive in the same frame.
#include <gtest/gtest.h>

#include "engine/input/Input.h"

using namespace engine;

namespace {
InputEvent Ev(InputEventType t, float x = 0, float y = 0, long long id = 0, KeyCode k = KeyCode::None) {
    return {t, id, x, y, k};
}
}  // namespace

TEST(Input, MousePressIsAPointerAndATouchThroughItsPhases) {
    InputState in;
    in.BeginFrame({Ev(InputEventType::PointerDown, 10, 20)});
    ASSERT_EQ(in.Touches().size(), 1u);
    EXPECT_EQ(in.Touches()[0].phase, TouchPhase::Began);
    EXPECT_TRUE(in.PointerDown());
    EXPECT_TRUE(in.PointerHeld());

    in.BeginFrame({});
    EXPECT_EQ(in.Touches()[0].phase, TouchPhase::Stationary);
    EXPECT_FALSE(in.PointerDown());

    in.BeginFrame({Ev(InputEventType::PointerMove, 15, 25)});
    EXPECT_EQ(in.Touches()[0].phase, TouchPhase::Moved);
    EXPECT_EQ(in.Touches()[0].deltaPosition, Vector2(5, 5));

    in.BeginFrame({Ev(InputEventType::PointerUp, 15, 25)});
    EXPECT_EQ(in.Touches()[0].phase, TouchPhase::Ended);
    EXPECT_TRUE(in.PointerUp());
    EXPECT_FALSE(in.PointerHeld());

    in.BeginFrame({});
    EXPECT_TRUE(in.Touches().empty());
}

TEST(Input, APressAndReleaseInOneFrameAreSpreadOverTwo) {
    InputState in;
    in.BeginFrame({Ev(InputEventType::PointerDown, 1, 1), Ev(InputEventType::PointerUp, 1, 1),
                   Ev(InputEventType::KeyDown, 0, 0, 0, KeyCode::Escape),
                   Ev(InputEventType::KeyUp, 0, 0, 0, KeyCode::Escape)});
    EXPECT_TRUE(in.PointerDown());
    EXPECT_FALSE(in.PointerUp());
    // The key events queue behind the held-back release, so order is kept.
    EXPECT_FALSE(in.KeyDown(KeyCode::Escape));
    in.BeginFrame({});
    EXPECT_TRUE(in.PointerUp());
    EXPECT_TRUE(in.KeyDown(KeyCode::Escape));
    EXPECT_FALSE(in.KeyUp(KeyCode::Escape));
    in.BeginFrame({});
    EXPECT_TRUE(in.KeyUp(KeyCode::Escape));
    EXPECT_FALSE(in.KeyHeld(KeyCode::Escape));
}

TEST(Input, FingersGetTheLowestFreeIdsAndTheFirstDrivesThePointer) {
    InputState in;
    in.BeginFrame({Ev(InputEventType::FingerDown, 5, 5, 900), Ev(InputEventType::FingerDown, 50, 50, 901)});
    ASSERT_EQ(in.Touches().size(), 2u);
    EXPECT_EQ(in.Touches()[0].fingerId, 0);
    EXPECT_EQ(in.Touches()[1].fingerId, 1);
    EXPECT_TRUE(in.PointerDown());
    EXPECT_EQ(in.PointerPosition(), Vector2(5, 5));

    in.BeginFrame({Ev(InputEventType::FingerUp, 5, 5, 900)});
    EXPECT_TRUE(in.PointerUp());
    in.BeginFrame({Ev(InputEventType::FingerDown, 7, 7, 902)});
    // Finger 0 is free again; the touch list keeps the older finger first.
    ASSERT_EQ(in.Touches().size(), 2u);
    EXPECT_EQ(in.Touches()[0].fingerId, 1);
    EXPECT_EQ(in.Touches()[1].fingerId, 0);
}

TEST(Input, AtMostTwentyTouchesAreTracked) {
    InputState in;
    std::vector<InputEvent> downs;
    for (int i = 0; i < 25; ++i)
        downs.push_back(Ev(InputEventType::FingerDown, float(i), 0, 100 + i));
    in.BeginFrame(downs);
    EXPECT_EQ(in.Touches().size(), static_cast<std::size_t>(InputState::kMaxTouches));
    // Lifting an untracked finger is harmless.
    in.BeginFrame({Ev(InputEventType::FingerUp, 0, 0, 124)});
    EXPECT_EQ(in.Touches().size(), 20u);
}

// A frame's wheel turns add up (within a bound) and last one frame; Page Up and
// Page Down are keys like the others, also by name in recorded sessions.
TEST(Input, WheelTurnsAddUpForOneFrameAndPageKeysHaveNames) {
    InputState in;
    in.BeginFrame({Ev(InputEventType::Scroll, 0, 1), Ev(InputEventType::Scroll, 0, 2)});
    EXPECT_FLOAT_EQ(in.ScrollDelta(), 3);
    in.BeginFrame({});
    EXPECT_FLOAT_EQ(in.ScrollDelta(), 0);
    in.BeginFrame({Ev(InputEventType::Scroll, 0, -1e9f)});
    EXPECT_FLOAT_EQ(in.ScrollDelta(), -InputState::kMaxScrollPerFrame);
    EXPECT_EQ(InputEventTypeFromName("Scroll"), InputEventType::Scroll);

    in.BeginFrame({Ev(InputEventType::KeyDown, 0, 0, 0, KeyCode::PageDown)});
    EXPECT_TRUE(in.KeyDown(KeyCode::PageDown));
    EXPECT_EQ(KeyFromName(KeyName(KeyCode::PageUp)), KeyCode::PageUp);
    EXPECT_EQ(KeyFromName("PageDown"), KeyCode::PageDown);
}

// A computer player's finger must not steal the pointer from the child's mouse.
TEST(Input, AGameMadeFingerIsATouchButNeverThePointer) {
    InputState in;
    InputEvent down = Ev(InputEventType::FingerDown, 30, 40, -1001);
    down.synthetic = true;
    in.BeginFrame({down});
    ASSERT_EQ(in.Touches().size(), 1u);
    EXPECT_EQ(in.Touches()[0].phase, TouchPhase::Began);
    EXPECT_FALSE(in.PointerDown());
    in.BeginFrame({Ev(InputEventType::PointerDown, 5, 5)});
    EXPECT_TRUE(in.PointerDown());
    EXPECT_EQ(in.PointerPosition(), Vector2(5, 5));
    InputEvent up = Ev(InputEventType::FingerUp, 30, 40, -1001);
    up.synthetic = true;
    in.BeginFrame({up});
    EXPECT_FALSE(in.PointerUp());
    EXPECT_TRUE(in.PointerHeld());
}
