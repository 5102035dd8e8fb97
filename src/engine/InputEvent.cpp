/*
 * Translates key codes to text names and back through one table, so that key events can be written
 * and read as words. The enumerator's numeric value is the table index in both directions.
 */
#include "engine/InputEvent.h"

#include <array>

namespace engine {
namespace {
// The order must match KeyCode exactly: "A" stands at index 10, so KeyCode value 10 is written as
// "A". A missing entry would leave a null pointer at the end, which the string comparison in
// KeyFromName cannot take.
constexpr std::array<const char*, static_cast<std::size_t>(KeyCode::Count)> kNames = {
    "None",    "Escape",  "Return",  "Space",   "Backspace", "Tab",     "Left",    "Right",   "Up",
    "Down",    "A",       "B",       "C",       "D",         "E",       "F",       "G",       "H",
    "I",       "J",       "K",       "L",       "M",         "N",       "O",       "P",       "Q",
    "R",       "S",       "T",       "U",       "V",         "W",       "X",       "Y",       "Z",
    "Alpha0",  "Alpha1",  "Alpha2",  "Alpha3",  "Alpha4",    "Alpha5",  "Alpha6",  "Alpha7",  "Alpha8",
    "Alpha9",  "Keypad0", "Keypad1", "Keypad2", "Keypad3",   "Keypad4", "Keypad5", "Keypad6", "Keypad7",
    "Keypad8", "Keypad9", "F1",      "F2",      "F3",        "F4",      "F5",      "F6",      "F7",
    "F8",      "F9",      "F10",     "F11",     "F12",
};
}  // namespace

// A value outside the table gives "None" instead of reading past its end.
const char* KeyName(KeyCode key) {
    auto i = static_cast<std::size_t>(key);
    return i < kNames.size() ? kNames[i] : "None";
}

// The match is exact and case-sensitive; an unknown name, such as "a", gives KeyCode::None.
KeyCode KeyFromName(const std::string& name) {
    for (std::size_t i = 0; i < kNames.size(); ++i)
        if (name == kNames[i])
            return static_cast<KeyCode>(i);
    return KeyCode::None;
}

}  // namespace engine
