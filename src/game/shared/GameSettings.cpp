// Stored form of the settings record. The text is written by hand so that the
// field order and the absence of whitespace never depend on the JSON library;
// reading goes through nlohmann::json and trusts nothing it finds.
#include "game/shared/GameSettings.h"

#include <limits>
#include <nlohmann/json.hpp>

#include "engine/platform/Log.h"
#include "engine/storage/BoundedInput.h"
#include "engine/storage/PreferenceStore.h"
#include "game/shared/PrefKeys.h"

namespace shared {

namespace {

const char* Bool(bool b) {
    return b ? "true" : "false";
}

void ReadFlag(const nlohmann::json& j, const char* key, bool& field) {
    auto it = j.find(key);
    if (it == j.end())
        return;
    if (it->is_boolean()) {
        field = it->get<bool>();
        return;
    }
    engine::Log::Warning(std::string("GameSettings: '") + key + "' is not true or false; kept " +
                         Bool(field));
}

void ReadDifficulty(const nlohmann::json& j, Difficulty& field) {
    auto it = j.find("difficulty");
    if (it == j.end())
        return;
    // Any 32-bit integer is taken as it is, even outside the four levels: the duel
    // then simply makes no question, which keeps the stored choice intact.
    if (it->is_number_integer()) {
        auto v = it->get<long long>();
        if (v >= std::numeric_limits<std::int32_t>::min() && v <= std::numeric_limits<std::int32_t>::max()) {
            field = static_cast<Difficulty>(static_cast<std::int32_t>(v));
            return;
        }
    }
    std::string shown = it->dump(-1, ' ', true, nlohmann::json::error_handler_t::replace);
    if (shown.size() > 40)
        shown = shown.substr(0, 40) + "...";
    engine::Log::Warning("GameSettings: 'difficulty' is not a 32-bit integer (" + shown + "); kept " +
                         std::to_string(static_cast<int>(field)));
}

}  // namespace

std::string GameSettings::GetJson() const {
    return std::string("{\"difficulty\":") + std::to_string(static_cast<std::int32_t>(difficulty)) +
           ",\"addition\":" + Bool(addition) + ",\"subtraction\":" + Bool(subtraction) +
           ",\"multiplication\":" + Bool(multiplication) + ",\"division\":" + Bool(division) + "}";
}

void GameSettings::SaveSettings() const {
    engine::PlayerPrefs::SetString(PrefKeys::kGameSettingsSave, GetJson());
}

void GameSettings::LoadSettings() {
    if (!engine::PlayerPrefs::HasKey(PrefKeys::kGameSettingsSave))
        return;
    ApplyJson(engine::PlayerPrefs::GetString(PrefKeys::kGameSettingsSave, GetJson()));
}

bool GameSettings::ApplyJson(const std::string& text) {
    // The stored text is outside input: printing or copying a deep value would recurse.
    std::string error;
    auto parsed = engine::ParseBoundedJson(text, error);
    if (!parsed || !parsed->is_object()) {
        engine::Log::Error("GameSettings: stored settings are not a JSON object" +
                           (parsed ? std::string() : " (" + error + ")") + "; keeping the current ones");
        return false;
    }
    const nlohmann::json& j = *parsed;
    ReadDifficulty(j, difficulty);
    ReadFlag(j, "addition", addition);
    ReadFlag(j, "subtraction", subtraction);
    ReadFlag(j, "multiplication", multiplication);
    ReadFlag(j, "division", division);
    return true;
}

void GameSettings::ResetSettings() {
    *this = GameSettings{};
}

}  // namespace shared
