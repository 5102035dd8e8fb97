// The math game's settings record: difficulty and the four operation flags.
// One instance is shared by the whole run (SharedGameSettings() in
// GameSettingsOwner.h), so the menus' edits are seen by the next duel without
// reloading. It is stored as compact JSON under "gameSettingsSave".
#pragma once

#include <cstdint>
#include <limits>
#include <string>

namespace shared {

enum class Difficulty : std::int32_t { Easy = 0, Medium = 1, Hard = 2, Expert = 3 };

class GameSettings {
public:
    Difficulty difficulty = Difficulty::Easy;
    bool addition = true;
    bool subtraction = false;
    bool multiplication = false;
    bool division = false;

    /// Stores GetJson() under "gameSettingsSave".
    void SaveSettings() const;
    /// Overwrites the fields carried by the stored text; a missing key keeps the record as it is.
    void LoadSettings();
    /// Back to Easy with addition only; does not store.
    void ResetSettings();
    /// The record as JSON, fields in order, no whitespace.
    std::string GetJson() const;
    /// Applies the fields present in `text`; false (and a log line) when it is not a JSON object.
    /// A field of the wrong type keeps its value and is logged.
    bool ApplyJson(const std::string& text);

    /// The duel level of the difficulty (1 to 4 for the known values).
    /// A stored difficulty of INT_MAX stays INT_MAX rather than overflowing.
    int Level() const {
        auto v = static_cast<std::int32_t>(difficulty);
        return v < std::numeric_limits<std::int32_t>::max() ? v + 1 : v;
    }
};

}  // namespace shared
