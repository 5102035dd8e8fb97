// One raw input event as the platform reports it. Positions are screen pixels
// with the origin at the bottom left.
#pragma once

#include <optional>
#include <string>

namespace engine {

enum class KeyCode {
    None,
    Escape,
    Return,
    Space,
    Backspace,
    Tab,
    Left,
    Right,
    Up,
    Down,
    A,
    B,
    C,
    D,
    E,
    F,
    G,
    H,
    I,
    J,
    K,
    L,
    M,
    N,
    O,
    P,
    Q,
    R,
    S,
    T,
    U,
    V,
    W,
    X,
    Y,
    Z,
    Alpha0,
    Alpha1,
    Alpha2,
    Alpha3,
    Alpha4,
    Alpha5,
    Alpha6,
    Alpha7,
    Alpha8,
    Alpha9,
    Keypad0,
    Keypad1,
    Keypad2,
    Keypad3,
    Keypad4,
    Keypad5,
    Keypad6,
    Keypad7,
    Keypad8,
    Keypad9,
    F1,
    F2,
    F3,
    F4,
    F5,
    F6,
    F7,
    F8,
    F9,
    F10,
    F11,
    F12,
    PageUp,
    PageDown,
    Count
};

const char* KeyName(KeyCode key);
KeyCode KeyFromName(const std::string& name);

enum class InputEventType {
    PointerDown,  // mouse button 0
    PointerUp,
    PointerMove,
    FingerDown,  // a finger of a touch screen
    FingerMove,
    FingerUp,
    FingerCancel,
    KeyDown,
    KeyUp,
    /// The mouse wheel turned; `y` is the amount (notches, positive away from the player).
    Scroll,
};

/// The event type's name in recorded sessions ("PointerDown", ...).
const char* InputEventTypeName(InputEventType type);
std::optional<InputEventType> InputEventTypeFromName(const std::string& name);

struct InputEvent {
    InputEventType type = InputEventType::PointerMove;
    long long id = 0;  // platform finger id
    float x = 0, y = 0;
    KeyCode key = KeyCode::None;
    /// Made by the game itself (a computer player's finger): a touch only, never
    /// the pointer, and never written to a session record, since a replay makes it again.
    bool synthetic = false;
};

}  // namespace engine
