// Finger following on a shared board, from the engine's own touch list: each
// finger's press stays with its finger id while others come and go, a lift
// counts on the object only when it is still under the release point, a
// cancelled finger is told apart, and the mouse plays as one more finger.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/input/Input.h"
#include "game/shared/FingerTracker.h"

namespace {

using engine::InputEvent;
using engine::InputEventType;

// The board: the bottom seat's button left, the top seat's right, nothing between.
std::string NameAt(engine::Vector2 p) {
    // Only x decides. The ranges are half open, so 200 is already the right button, while 100 to
    // 199 and 300 upwards give the empty name that the tracker takes as nothing pressed.
    if (p.x < 100)
        return "DugmeRez1";
    if (p.x >= 200 && p.x < 300)
        return "DugmeRez4";
    return "";
}

// Also builds the mouse events, which pass a Pointer type and id 0. The height stays at 50 because
// NameAt ignores it.
InputEvent Finger(InputEventType type, long long id, float x) {
    return {type, id, x, 50, engine::KeyCode::None};
}

// One scripted run: each inner vector of frames holds the events of one frame, and heard lists the
// callbacks expected over the whole run, in order.
struct Case {
    const char* what;
    std::vector<std::vector<InputEvent>> frames;
    std::vector<std::string> heard;
};

TEST(FingerTracker, FollowsEachFingerFromItsPressToItsLift) {
    using T = InputEventType;
    // The empty frames carry no event but still run Follow once, so a finger that is merely held
    // must cause no callback. In the third case finger 8 is alone on the board once finger 7 has
    // lifted, and its lift must still be told as number 1 with its own press, not as number 0.
    const Case cases[] = {
        {"one tap",
         {{Finger(T::FingerDown, 7, 50)}, {Finger(T::FingerUp, 7, 60)}},
         {"down 0 DugmeRez1", "up 0 DugmeRez1 on DugmeRez1"}},
        {"two fingers down on two seats, lifted in the other order",
         {{Finger(T::FingerDown, 7, 50), Finger(T::FingerDown, 8, 250)},
          {Finger(T::FingerUp, 7, 50)},
          {},
          {Finger(T::FingerUp, 8, 250)}},
         {"down 0 DugmeRez1", "down 1 DugmeRez4", "up 0 DugmeRez1 on DugmeRez1",
          "up 1 DugmeRez4 on DugmeRez4"}},
        {"the first finger lifts, then the second: its press stays its own although the list closed up",
         {{Finger(T::FingerDown, 7, 50)},
          {Finger(T::FingerDown, 8, 250)},
          {Finger(T::FingerUp, 7, 50)},
          {},
          {Finger(T::FingerUp, 8, 260)}},
         {"down 0 DugmeRez1", "down 1 DugmeRez4", "up 0 DugmeRez1 on DugmeRez1",
          "up 1 DugmeRez4 on DugmeRez4"}},
        {"a finger that moves out before it lifts",
         {{Finger(T::FingerDown, 7, 50)}, {Finger(T::FingerMove, 7, 150)}, {Finger(T::FingerUp, 7, 150)}},
         {"down 0 DugmeRez1", "up 0 DugmeRez1 on "}},
        {"a finger that slides onto the other seat's button",
         {{Finger(T::FingerDown, 7, 50)}, {Finger(T::FingerMove, 7, 250)}, {Finger(T::FingerUp, 7, 250)}},
         {"down 0 DugmeRez1", "up 0 DugmeRez1 on DugmeRez4"}},
        {"a finger down on nothing is heard going down, but its lift is not",
         {{Finger(T::FingerDown, 7, 150)}, {Finger(T::FingerUp, 7, 50)}},
         {"down 0 "}},
        {"the system takes a finger back",
         {{Finger(T::FingerDown, 7, 250)}, {Finger(T::FingerCancel, 7, 250)}},
         {"down 0 DugmeRez4", "cancel 0 DugmeRez4"}},
        {"the mouse plays as a finger",
         {{Finger(T::PointerDown, 0, 250)}, {Finger(T::PointerMove, 0, 260)}, {Finger(T::PointerUp, 0, 260)}},
         {"down 0 DugmeRez4", "up 0 DugmeRez4 on DugmeRez4"}},
        {"a finger and the mouse at once",
         {{Finger(T::FingerDown, 7, 50), Finger(T::PointerDown, 0, 250)},
          {Finger(T::PointerUp, 0, 250)},
          {},
          {Finger(T::FingerUp, 7, 50)}},
         {"down 0 DugmeRez1", "down 1 DugmeRez4", "up 1 DugmeRez4 on DugmeRez4",
          "up 0 DugmeRez1 on DugmeRez1"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // List and tracker are built inside the loop, so no case starts with a finger or a line
        // left over from the one before.
        std::vector<std::string> heard;
        shared::FingerTracker tracker;
        tracker.pick = NameAt;
        // The number heard is not the id in the event: ids 7 and 8 come out of InputState as 0 and
        // 1, and the tracker uses those as indexes into pressed and released.
        tracker.onDown = [&](std::size_t f, const std::string& name) {
            heard.push_back("down " + std::to_string(f) + " " + name);
        };
        // The released name is looked up at the lift, so pressing at 50 and lifting at 250 gives
        // "up 0 DugmeRez1 on DugmeRez4". Comparing the two names is left to the listener.
        tracker.onUp = [&](std::size_t f, const std::string& pressed, const std::string& released,
                           engine::Vector2) {
            heard.push_back("up " + std::to_string(f) + " " + pressed + " on " + released);
        };
        // A cancelled finger has no release name, and no "up" line may follow it, or a touch taken
        // back by the system would count as a tap.
        tracker.onCancel = [&](std::size_t f, const std::string& pressed) {
            heard.push_back("cancel " + std::to_string(f) + " " + pressed);
        };
        engine::InputState input;
        // These must outlive the frame loop, because a press written in one frame is needed again
        // when the finger lifts in a later one.
        std::vector<std::string> pressed(20), released(20);
        for (const auto& frame : c.frames) {
            // The events have to go in before Follow, which sees only the touch list made from
            // them.
            input.BeginFrame(frame);
            tracker.Follow(input.Touches(), pressed, released);
        }
        EXPECT_EQ(heard, c.heard);
        // A name left behind would be taken for the press of the next finger that gets the same
        // number.
        for (const std::string& p : pressed)
            EXPECT_EQ(p, "") << "every press is forgotten once its finger is gone";
    }
}

// Touches are built by hand here instead of coming from InputState, which leaves ids, phases and
// the number of followed fingers free to choose. onDown stays unset although a finger goes down.
TEST(FingerTracker, ALiftIsJudgedWhereTheReleasePointSaysAndFingersPastTheFollowedAreLeftAlone) {
    shared::FingerTracker tracker;
    tracker.pick = NameAt;
    std::vector<std::string> lifts;
    // The cast makes the text "250"; a float would be printed as "250.000000".
    tracker.onUp = [&](std::size_t, const std::string&, const std::string& released, engine::Vector2 at) {
        lifts.push_back(released + "@" + std::to_string(static_cast<int>(at.x)));
    };
    // The duel off a phone judges a lift where the pointer stands, not where the touch says.
    tracker.releasePoint = [](const engine::Touch&) { return engine::Vector2{250, 50}; };
    // The size of the vectors sets how many fingers are followed: with two slots, ids 0 and 1 fit
    // and id 2 is the first one past the end.
    std::vector<std::string> pressed(2), released(2);
    const std::vector<engine::Touch> down{{0, {50, 50}, {}, engine::TouchPhase::Began},
                                          {2, {50, 50}, {}, engine::TouchPhase::Began}};
    tracker.Follow(down, pressed, released);
    EXPECT_EQ(pressed, (std::vector<std::string>{"DugmeRez1", ""})) << "finger id 2 is past the two followed";
    // Both touches end at x 50, over DugmeRez1, but the release point answers 250, so the lift is
    // judged to be on DugmeRez4. Finger 2 was never followed and adds no second lift.
    tracker.Follow(
        {{0, {50, 50}, {}, engine::TouchPhase::Ended}, {2, {50, 50}, {}, engine::TouchPhase::Ended}}, pressed,
        released);
    EXPECT_EQ(lifts, std::vector<std::string>{"DugmeRez4@250"});
    EXPECT_EQ(released[0], "DugmeRez4");
}

}  // namespace
