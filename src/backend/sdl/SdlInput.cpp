// SDL event translation for the engine's input.
#include "backend/sdl/SdlInput.h"

#include <algorithm>

namespace backend {

using engine::InputEvent;
using engine::InputEventType;
using engine::KeyCode;

// Maps by offset within runs: 'c' is SDLK_a + 2, so it becomes KeyCode::A + 2. This holds only
// while the engine's letters, digits, function keys and keypad digits 1 to 9 each stay consecutive
// and in SDL's order. A key with no mapping gives None, which TranslateEvent drops.
KeyCode KeyFromSdl(SDL_Keycode key) {
    if (key >= SDLK_a && key <= SDLK_z)
        return static_cast<KeyCode>(static_cast<int>(KeyCode::A) + (key - SDLK_a));
    if (key >= SDLK_0 && key <= SDLK_9)
        return static_cast<KeyCode>(static_cast<int>(KeyCode::Alpha0) + (key - SDLK_0));
    if (key >= SDLK_F1 && key <= SDLK_F12)
        return static_cast<KeyCode>(static_cast<int>(KeyCode::F1) + (key - SDLK_F1));
    switch (key) {
        case SDLK_ESCAPE:
        // Android's back button acts as Escape.
        case SDLK_AC_BACK:
            return KeyCode::Escape;
        case SDLK_RETURN:
        case SDLK_KP_ENTER:
            return KeyCode::Return;
        case SDLK_SPACE:
            return KeyCode::Space;
        case SDLK_BACKSPACE:
            return KeyCode::Backspace;
        case SDLK_TAB:
            return KeyCode::Tab;
        case SDLK_LEFT:
            return KeyCode::Left;
        case SDLK_RIGHT:
            return KeyCode::Right;
        case SDLK_UP:
            return KeyCode::Up;
        case SDLK_DOWN:
            return KeyCode::Down;
        // SDL numbers the keypad digits 1 to 9 and then 0, so zero can't join the range test below
        // and is mapped by itself.
        case SDLK_KP_0:
            return KeyCode::Keypad0;
        case SDLK_PAGEUP:
            return KeyCode::PageUp;
        case SDLK_PAGEDOWN:
            return KeyCode::PageDown;
        default:
            break;
    }
    if (key >= SDLK_KP_1 && key <= SDLK_KP_9)
        return static_cast<KeyCode>(static_cast<int>(KeyCode::Keypad1) + (key - SDLK_KP_1));
    return KeyCode::None;
}

namespace {

// Scales window coordinates to drawable pixels and turns y upwards. In a 540x960 window with a
// 1080x1920 drawable, a click at (100, 200) becomes x = 200 and y = 1920 - 400 = 1520.
InputEvent MouseEvent(InputEventType type, int x, int y, const InputGeometry& g) {
    InputEvent e;
    e.type = type;
    // At least 1, so that a window of zero size doesn't divide by zero.
    float sx = static_cast<float>(g.drawableWidth) / static_cast<float>(std::max(g.windowWidth, 1));
    float sy = static_cast<float>(g.drawableHeight) / static_cast<float>(std::max(g.windowHeight, 1));
    e.x = static_cast<float>(x) * sx;
    e.y = static_cast<float>(g.drawableHeight) - static_cast<float>(y) * sy;
    return e;
}

InputEvent FingerEvent(InputEventType type, const SDL_TouchFingerEvent& f, const InputGeometry& g) {
    InputEvent e;
    e.type = type;
    // Keeps the events of several fingers apart from down to up.
    e.id = static_cast<long long>(f.fingerId);
    // Finger positions are 0 to 1 across the window.
    e.x = std::clamp(f.x, 0.0f, 1.0f) * static_cast<float>(g.drawableWidth);
    // Flipped while still a fraction, then scaled: 0.25 from the top of 1920 pixels gives 1440.
    // Clamping holds a finger reported outside the window at its edge.
    e.y = (1.0f - std::clamp(f.y, 0.0f, 1.0f)) * static_cast<float>(g.drawableHeight);
    return e;
}

}  // namespace

// True means the event was input, even when it is dropped and nothing is appended. Events already
// in `out` are kept.
bool TranslateEvent(const SDL_Event& ev, const InputGeometry& g, std::vector<InputEvent>& out) {
    switch (ev.type) {
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            // Touch screens also send mouse copies of the first finger: the fingers count already.
            if (ev.button.which == SDL_TOUCH_MOUSEID || ev.button.button != SDL_BUTTON_LEFT)
                return true;
            out.push_back(MouseEvent(
                ev.type == SDL_MOUSEBUTTONDOWN ? InputEventType::PointerDown : InputEventType::PointerUp,
                ev.button.x, ev.button.y, g));
            return true;
        case SDL_MOUSEMOTION:
            if (ev.motion.which == SDL_TOUCH_MOUSEID)
                return true;
            // Sent whether or not a button is held.
            out.push_back(MouseEvent(InputEventType::PointerMove, ev.motion.x, ev.motion.y, g));
            return true;
        case SDL_FINGERDOWN:
        case SDL_FINGERUP:
        case SDL_FINGERMOTION: {
            // SDL can also report the mouse as a touch; the engine makes the mouse a touch itself.
            if (ev.tfinger.touchId == SDL_MOUSE_TOUCHID)
                return true;
            InputEventType type = ev.type == SDL_FINGERDOWN ? InputEventType::FingerDown
                                  : ev.type == SDL_FINGERUP ? InputEventType::FingerUp
                                                            : InputEventType::FingerMove;
            out.push_back(FingerEvent(type, ev.tfinger, g));
            return true;
        }
        case SDL_MOUSEWHEEL: {
            if (ev.wheel.which == SDL_TOUCH_MOUSEID)
                return true;
            InputEvent e;
            e.type = InputEventType::Scroll;
            // A flipped wheel ("natural" scrolling) reports the opposite sign, so -1 becomes 1
            // here.
            int turned = ev.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -ev.wheel.y : ev.wheel.y;
            e.y = static_cast<float>(turned);
            // A purely sideways turn has y = 0 and adds no event. For Scroll, y holds wheel steps,
            // not a position.
            if (turned != 0)
                out.push_back(e);
            return true;
        }
        case SDL_KEYDOWN:
        case SDL_KEYUP: {
            // Holding a key down gives one KeyDown, not a stream of them.
            if (ev.key.repeat)
                return true;
            // The keycode follows the keyboard layout, not the key's physical place.
            KeyCode key = KeyFromSdl(ev.key.keysym.sym);
            if (key == KeyCode::None)
                return true;
            InputEvent e;
            e.type = ev.type == SDL_KEYDOWN ? InputEventType::KeyDown : InputEventType::KeyUp;
            e.key = key;
            out.push_back(e);
            return true;
        }
        default:
            return false;
    }
}

}  // namespace backend
