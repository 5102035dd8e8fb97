// SDL events become engine events in drawable pixels with the origin at the
// bottom left; SDL's own copies (mouse from touch, touch from mouse) are dropped.
#include "backend/sdl/SdlInput.h"

#include <gtest/gtest.h>

#include "SdlEvents.h"

using namespace backend;
using engine::InputEventType;
using engine::KeyCode;
using sdltest::Finger;
using sdltest::Mouse;

namespace {

// A high-DPI window: 100 x 200 window units, 200 x 400 drawable pixels.
const InputGeometry kHighDpi{100, 200, 200, 400};

}  // namespace

// The geometry doubles window units, and y is flipped after scaling: a mouse at (10, 20) becomes
// (20, 400 - 40) = (20, 360). Fingers come as fractions and skip the window size: 0.25 down
// becomes 0.75 * 400 = 300.
TEST(SdlInput, PositionsAreDrawablePixelsFromTheBottomLeft) {
    struct Case {
        SDL_Event event;
        InputEventType type;
        float x, y;
        // Mouse events carry id 0, and touch events carry SDL's finger id: 7 or 8 here, not the
        // touch device's 3.
        long long id;
    } cases[] = {
        {Mouse(SDL_MOUSEBUTTONDOWN, 10, 20), InputEventType::PointerDown, 20, 360, 0},
        {Mouse(SDL_MOUSEBUTTONUP, 100, 200), InputEventType::PointerUp, 200, 0, 0},
        {Mouse(SDL_MOUSEMOTION, 0, 0), InputEventType::PointerMove, 0, 400, 0},
        {Finger(SDL_FINGERDOWN, 3, 7, 0.25f, 0.25f), InputEventType::FingerDown, 50, 300, 7},
        {Finger(SDL_FINGERMOTION, 3, 7, 0.5f, 1.0f), InputEventType::FingerMove, 100, 0, 7},
        {Finger(SDL_FINGERUP, 3, 8, 1.0f, 0.0f), InputEventType::FingerUp, 200, 400, 8},
    };
    for (const Case& c : cases) {
        // A new list for each case, so the count of one shows what this event alone produced.
        std::vector<engine::InputEvent> out;
        EXPECT_TRUE(TranslateEvent(c.event, kHighDpi, out));
        ASSERT_EQ(out.size(), 1u);
        EXPECT_EQ(out[0].type, c.type);
        EXPECT_FLOAT_EQ(out[0].x, c.x);
        EXPECT_FLOAT_EQ(out[0].y, c.y);
        EXPECT_EQ(out[0].id, c.id);
    }
}

TEST(SdlInput, EmulatedCopiesAndOtherButtonsAreDropped) {
    SDL_Event right = Mouse(SDL_MOUSEBUTTONDOWN, 5, 5);
    // The Mouse helper always builds a left-button event, so the button is changed afterwards.
    right.button.button = SDL_BUTTON_RIGHT;
    SDL_Event cases[] = {Mouse(SDL_MOUSEBUTTONDOWN, 5, 5, SDL_TOUCH_MOUSEID),
                         Mouse(SDL_MOUSEMOTION, 5, 5, SDL_TOUCH_MOUSEID),
                         Finger(SDL_FINGERDOWN, SDL_MOUSE_TOUCHID, 1, 0.5f, 0.5f), right};
    for (const SDL_Event& e : cases) {
        std::vector<engine::InputEvent> out;
        // True with an empty list means the event was recognised as input and deliberately
        // swallowed; the caller has nothing left to do with it.
        EXPECT_TRUE(TranslateEvent(e, kHighDpi, out));
        EXPECT_TRUE(out.empty());
    }
}

TEST(SdlInput, KeysMapToEngineCodes) {
    // Pairs from the ends of the letter and digit ranges guard against a mapping that is off by
    // one. Caps Lock stands for keys without an engine code, which give KeyCode::None.
    struct Case {
        SDL_Keycode sdl;
        KeyCode key;
    } cases[] = {
        {SDLK_ESCAPE, KeyCode::Escape}, {SDLK_AC_BACK, KeyCode::Escape},    {SDLK_a, KeyCode::A},
        {SDLK_z, KeyCode::Z},           {SDLK_0, KeyCode::Alpha0},          {SDLK_9, KeyCode::Alpha9},
        {SDLK_RETURN, KeyCode::Return}, {SDLK_SPACE, KeyCode::Space},       {SDLK_LEFT, KeyCode::Left},
        {SDLK_DOWN, KeyCode::Down},     {SDLK_KP_7, KeyCode::Keypad7},      {SDLK_F12, KeyCode::F12},
        {SDLK_PAGEUP, KeyCode::PageUp}, {SDLK_PAGEDOWN, KeyCode::PageDown}, {SDLK_CAPSLOCK, KeyCode::None}};
    for (const Case& c : cases)
        EXPECT_EQ(KeyFromSdl(c.sdl), c.key) << c.sdl;

    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    // The platform's back key arrives as Escape, so game code needs to handle one key for both.
    // This part checks that the whole event path uses the same mapping as KeyFromSdl.
    e.key.keysym.sym = SDLK_AC_BACK;
    std::vector<engine::InputEvent> out;
    TranslateEvent(e, kHighDpi, out);
    ASSERT_EQ(out.size(), 1u);
    EXPECT_EQ(out[0].type, InputEventType::KeyDown);
    EXPECT_EQ(out[0].key, KeyCode::Escape);

    e.key.repeat = 1;
    // Emptied first, or the event from the initial press would still be there and hide what the
    // repeat did.
    out.clear();
    TranslateEvent(e, kHighDpi, out);
    EXPECT_TRUE(out.empty()) << "held keys repeat in SDL, not in the engine";
}

TEST(SdlInput, WindowEventsAreNotInput) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    std::vector<engine::InputEvent> out;
    // False tells the caller that the event is not input at all and may be handled elsewhere,
    // unlike dropped copies, which return true.
    EXPECT_FALSE(TranslateEvent(e, kHighDpi, out));
    EXPECT_TRUE(out.empty());
}

// The wheel turns in notches, positive away from the player; a "natural"
// (flipped) wheel reports the other way round and is turned back.
TEST(SdlInput, TheMouseWheelIsScrollNotchesAwayFromThePlayer) {
    // The sign is kept for a normal wheel, so -3 stays -3, and reversed for a flipped one, so 2
    // becomes -2. The notches travel in the event's y field.
    struct Case {
        int y;
        Uint32 direction;
        float notches;
    };
    for (const Case& c : {Case{1, SDL_MOUSEWHEEL_NORMAL, 1}, Case{-3, SDL_MOUSEWHEEL_NORMAL, -3},
                          Case{2, SDL_MOUSEWHEEL_FLIPPED, -2}}) {
        SDL_Event e{};
        e.type = SDL_MOUSEWHEEL;
        e.wheel.y = c.y;
        e.wheel.direction = c.direction;
        std::vector<engine::InputEvent> out;
        EXPECT_TRUE(TranslateEvent(e, kHighDpi, out));
        ASSERT_EQ(out.size(), 1u);
        EXPECT_EQ(out[0].type, InputEventType::Scroll);
        EXPECT_FLOAT_EQ(out[0].y, c.notches);
    }
    SDL_Event sideways{};
    sideways.type = SDL_MOUSEWHEEL;
    sideways.wheel.x = 1;
    std::vector<engine::InputEvent> out;
    // With y at zero there is no vertical turn to report, yet the event still counts as handled
    // input.
    EXPECT_TRUE(TranslateEvent(sideways, kHighDpi, out));
    EXPECT_TRUE(out.empty()) << "a sideways turn is not a scroll";
}
