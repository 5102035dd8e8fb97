/*
 * Maps key codes and event types to their text names and back, so that a recorded session can be
 * written and read. Each reverse lookup searches the same names the forward lookup returns, so the
 * two directions cannot drift apart. An unknown key name falls back to None, while an unknown
 * event type gives an empty optional that the caller must handle.
 */
#include "engine/input/InputEvent.h"

#include <array>

namespace engine {
namespace {
// The position is the enum value, so the order must match KeyCode: A is value 10 and kNames[10] is
// "A". A missing entry would leave a null pointer at the end.
constexpr std::array<const char*, static_cast<std::size_t>(KeyCode::Count)> kNames = {
    "None",    "Escape",  "Return",  "Space",   "Backspace", "Tab",     "Left",     "Right",   "Up",
    "Down",    "A",       "B",       "C",       "D",         "E",       "F",        "G",       "H",
    "I",       "J",       "K",       "L",       "M",         "N",       "O",        "P",       "Q",
    "R",       "S",       "T",       "U",       "V",         "W",       "X",        "Y",       "Z",
    "Alpha0",  "Alpha1",  "Alpha2",  "Alpha3",  "Alpha4",    "Alpha5",  "Alpha6",   "Alpha7",  "Alpha8",
    "Alpha9",  "Keypad0", "Keypad1", "Keypad2", "Keypad3",   "Keypad4", "Keypad5",  "Keypad6", "Keypad7",
    "Keypad8", "Keypad9", "F1",      "F2",      "F3",        "F4",      "F5",       "F6",      "F7",
    "F8",      "F9",      "F10",     "F11",     "F12",       "PageUp",  "PageDown",
};
}  // namespace

const char* KeyName(KeyCode key) {
    auto i = static_cast<std::size_t>(key);
    // A negative value turns huge in the unsigned cast, so one upper bound covers both ends.
    return i < kNames.size() ? kNames[i] : "None";
}

KeyCode KeyFromName(const std::string& name) {
    for (std::size_t i = 0; i < kNames.size(); ++i)
        if (name == kNames[i])
            return static_cast<KeyCode>(i);
    return KeyCode::None;
}

const char* InputEventTypeName(InputEventType t) {
    switch (t) {
        case InputEventType::PointerDown:
            return "PointerDown";
        case InputEventType::PointerUp:
            return "PointerUp";
        case InputEventType::PointerMove:
            return "PointerMove";
        case InputEventType::FingerDown:
            return "FingerDown";
        case InputEventType::FingerMove:
            return "FingerMove";
        case InputEventType::FingerUp:
            return "FingerUp";
        case InputEventType::FingerCancel:
            return "FingerCancel";
        case InputEventType::KeyDown:
            return "KeyDown";
        case InputEventType::KeyUp:
            return "KeyUp";
        case InputEventType::Scroll:
            return "Scroll";
    }
    // Reached only by a value outside the enum.
    return "PointerMove";
}

std::optional<InputEventType> InputEventTypeFromName(const std::string& name) {
    // Scroll must stay the last enumerator, or types added after it would never be found here.
    for (int i = 0; i <= static_cast<int>(InputEventType::Scroll); ++i) {
        auto t = static_cast<InputEventType>(i);
        if (name == InputEventTypeName(t))
            return t;
    }
    return std::nullopt;
}

}  // namespace engine
