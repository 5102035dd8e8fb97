// How the test-ad overlays answer a player's fingers, mouse and back key: a
// full-screen ad closes only on a press and a lift on its close button once
// it may close, the consent form answers once with the button pressed and
// released on, and a shown banner keeps the presses that land on it while
// the game gets the rest.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "ads/simulated/TestAdOverlay.h"
#include "backend/headless/HeadlessDriver.h"

namespace {

using ads::sdk::TestAdOverlay;
using engine::InputEvent;
using engine::InputEventType;
using engine::Vector2;

// Drives TestAdOverlay directly, without ad networks: At and Key build raw input events, and the
// fixture's Frame hands them to the overlay with the elapsed seconds and returns what is left for
// the game. A test opens an ad, a form or a banner, runs a frame, asks where the buttons are,
// sends presses there and counts the callbacks. The table tests use one overlay for all their
// rows, so each row has to end with nothing open.
constexpr int kWidth = 1080, kHeight = 1920;

InputEvent At(InputEventType type, Vector2 p) {
    InputEvent e;
    e.type = type;
    e.x = p.x;
    e.y = p.y;
    return e;
}

InputEvent Key(engine::KeyCode key) {
    InputEvent e;
    e.type = InputEventType::KeyDown;
    e.key = key;
    return e;
}

class TestAdOverlayTaps : public testing::Test {
protected:
    // The events come in by value and the overlay takes out of that copy what it keeps, so the
    // caller's own list can be sent again.
    std::vector<InputEvent> Frame(std::vector<InputEvent> events, double seconds = 0) {
        overlay.Frame(events, seconds, kWidth, kHeight);
        return events;
    }
    // Declared before the overlay, so it is built first and destroyed last.
    backend::HeadlessDriver driver;
    TestAdOverlay overlay;
};

TEST_F(TestAdOverlayTaps, AFullScreenAdClosesOnAPressAndLiftOnItsCloseButtonOnly) {
    const Vector2 off{kWidth * 0.5f, kHeight * 0.5f};
    struct Case {
        const char* what;
        bool rewarded;  // a 3 s count-down that has run out, or none
        // A function rather than a fixed list, because the close button's place is known only once
        // the ad is open. The lambdas capture nothing, so they convert to this pointer type.
        std::vector<InputEvent> (*events)(Vector2 close, Vector2 off);
        bool closes;
    };
    const Case cases[] = {
        {"a finger down and up on the close button", false,
         [](Vector2 c, Vector2) {
             return std::vector{At(InputEventType::FingerDown, c), At(InputEventType::FingerUp, c)};
         },
         true},
        {"the mouse pressed and released on it", false,
         [](Vector2 c, Vector2) {
             return std::vector{At(InputEventType::PointerDown, c), At(InputEventType::PointerUp, c)};
         },
         true},
        {"a lift just outside the circle, within a finger's width", true,
         [](Vector2 c, Vector2) {
             // The lift is 60 pixels off on both axes, about 85 from the centre. The button stands
             // at x 992 on this screen, so 1052 is still inside the 1080 width.
             return std::vector{At(InputEventType::FingerDown, c),
                                At(InputEventType::FingerUp, {c.x + 60, c.y - 60})};
         },
         true},
        {"pressed on it, lifted on the card", false,
         [](Vector2 c, Vector2 o) {
             return std::vector{At(InputEventType::FingerDown, c), At(InputEventType::FingerUp, o)};
         },
         false},
        {"pressed on the card, lifted on it", false,
         [](Vector2 c, Vector2 o) {
             return std::vector{At(InputEventType::FingerDown, o), At(InputEventType::FingerUp, c)};
         },
         false},
        {"the back key", true, [](Vector2, Vector2) { return std::vector{Key(engine::KeyCode::Escape)}; },
         true},
        {"another key", false, [](Vector2, Vector2) { return std::vector{Key(engine::KeyCode::Return)}; },
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        int closed = 0, rewards = 0;
        overlay.OpenFullScreen(
            {"AdMob", c.rewarded ? "Rewarded" : "Interstitial", "unit-1", c.rewarded ? 3.0 : 0.0},
            [&] { ++rewards; }, [&] { ++closed; });
        // For a rewarded row, one frame of 3.5 seconds runs the 3 second count-down out; the
        // others get a frame with no time passing.
        Frame({}, c.rewarded ? 3.5 : 0);
        EXPECT_EQ(rewards, c.rewarded ? 1 : 0);
        // Asked for after the count-down, since during it there is no point to return.
        std::optional<Vector2> close = overlay.CloseButtonPoint();
        ASSERT_TRUE(close);
        EXPECT_TRUE(Frame(c.events(*close, off)).empty()) << "the game under the ad gets no input";
        // Each row opens a new ad with its own counters, so a second close call for one tap would
        // show here as 2.
        EXPECT_EQ(closed, c.closes ? 1 : 0);
        EXPECT_EQ(overlay.FullScreenShown(), !c.closes);
        EXPECT_EQ(overlay.CoversGame(), !c.closes);
        if (overlay.FullScreenShown()) {
            // Rows that leave the ad open close it with the back key, so the next row starts from
            // an empty overlay.
            Frame({Key(engine::KeyCode::Escape)});
            ASSERT_FALSE(overlay.FullScreenShown());
        }
    }
}

TEST_F(TestAdOverlayTaps, ARewardedAdCannotBeClosedByTapOrBackKeyDuringItsCountDown) {
    int closed = 0, rewards = 0;
    overlay.OpenFullScreen(
        {"Yandex", "Rewarded", "unit-2", 3}, [&] { ++rewards; }, [&] { ++closed; });
    Frame({}, 1.2);
    // 1.8 of the 3 seconds are left and 2 is shown: the number is not cut down to 1.
    EXPECT_EQ(overlay.CountdownShown(), 2);
    EXPECT_FALSE(overlay.CloseButtonPoint()) << "no close button to tap yet";
    // Where the close button will stand: the top right corner, inside the margin.
    const Vector2 corner{kWidth - 32 - 56, kHeight - 32 - 56};
    // No time passes in this frame, so the tap and the back key both fall within the count-down.
    Frame({At(InputEventType::FingerDown, corner), At(InputEventType::FingerUp, corner),
           Key(engine::KeyCode::Escape)});
    EXPECT_EQ(closed, 0);
    // 1.2 and 2.0 seconds make 3.2, past the 3 second count-down.
    Frame({}, 2.0);
    EXPECT_EQ(rewards, 1);
    EXPECT_EQ(overlay.CountdownShown(), 0);
    ASSERT_TRUE(overlay.CloseButtonPoint());
    // Confirms that the corner worked out above, x 992, is where the button really stands, so the
    // earlier tap was refused because of the count-down and not because it missed.
    EXPECT_EQ(overlay.CloseButtonPoint()->x, corner.x);
    Frame({At(InputEventType::FingerDown, corner), At(InputEventType::FingerUp, corner)});
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(rewards, 1) << "the reward is given once";
}

TEST_F(TestAdOverlayTaps, TheConsentFormAnswersOnceWithTheButtonPressedAndReleasedOn) {
    struct Case {
        const char* what;
        bool pressOnConsent, releaseOnConsent;
        // Empty when the first tap crosses from one button to the other and so must answer
        // nothing.
        std::optional<bool> answer;
    };
    const Case cases[] = {
        {"consent", true, true, true},
        {"no consent", false, false, false},
        {"pressed on consent, released on no consent", true, false, std::nullopt},
        {"pressed on no consent, released on consent", false, true, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<bool> answers;
        overlay.OpenConsentForm([&](bool consented) { answers.push_back(consented); });
        // The overlay gets the screen size through Frame, so one frame runs before the buttons'
        // places are asked for.
        Frame({});
        Vector2 press = *overlay.ConsentButtonPoint(c.pressOnConsent);
        Vector2 release = *overlay.ConsentButtonPoint(c.releaseOnConsent);
        // A second tap in the same frame finds the form gone.
        EXPECT_TRUE(Frame({At(InputEventType::PointerDown, press), At(InputEventType::PointerUp, release),
                           At(InputEventType::PointerDown, press), At(InputEventType::PointerUp, press)})
                        .empty());
        ASSERT_EQ(answers.size(), 1u);
        // In a crossing row the second tap, pressed and released on the first button pressed,
        // gives the answer: consent pressed and no consent released gives nothing, then consent
        // twice gives true. In the other rows the first tap answers, and the second must add
        // nothing.
        EXPECT_EQ(answers[0], c.answer ? *c.answer : c.pressOnConsent);
        EXPECT_FALSE(overlay.ConsentFormShown());
    }
    overlay.OpenConsentForm([](bool) {});
    Frame({Key(engine::KeyCode::Escape)});
    EXPECT_TRUE(overlay.ConsentFormShown()) << "the form asks for a choice: the back key does not close it";
}

TEST_F(TestAdOverlayTaps, AShownBannerKeepsThePressesOnItAndTheGameGetsTheRest) {
    int id = overlay.AddBanner("AdMob", "unit-3", ads::sdk::AdSize{320, 50});
    overlay.SetBannerLoaded(id, true);
    const Vector2 onStrip{kWidth * 0.5f, 10}, above{kWidth * 0.5f, kHeight * 0.5f};
    const std::vector<InputEvent> taps{At(InputEventType::FingerDown, onStrip),
                                       At(InputEventType::FingerUp, onStrip),
                                       At(InputEventType::PointerDown, above)};
    // Being loaded is not enough: until it is made visible, all three events pass through.
    EXPECT_EQ(Frame(taps).size(), 3u) << "a hidden banner takes nothing";
    overlay.SetBannerVisible(id, true);
    Frame({});
    ASSERT_TRUE(overlay.BannerRect(id));
    EXPECT_EQ(overlay.BannerRect(id)->h, 50 * TestAdOverlay::Density(kWidth, kHeight));
    auto left = Frame(taps);
    ASSERT_EQ(left.size(), 2u) << "the press on the strip stays with it";
    // Only the press on the strip is taken out. Its lift goes on to the game, followed by the
    // press at mid-screen.
    EXPECT_EQ(left[0].type, InputEventType::FingerUp);
    EXPECT_EQ(left[1].type, InputEventType::PointerDown);
    EXPECT_FALSE(overlay.CoversGame());
    overlay.RemoveBanner(id);
    EXPECT_FALSE(overlay.BannerRect(id));
}

}  // namespace
