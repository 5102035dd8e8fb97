/*
 * Keeps one process-wide JSON object that Load rebuilds from files and the typed getters search by
 * path. Every source passes through MergeText, which refuses bad text before touching the shared
 * object, so earlier values stay in force. Later merges win, which makes call order the
 * precedence. Pointers from Find lead into that object, so don't hold them across Load, Set or
 * another merge.
 */
#include "common/Settings.h"

#include <filesystem>

#include "engine/platform/Log.h"
#include "engine/storage/BoundedInput.h"
#include "engine/storage/Resources.h"

namespace common {
namespace {
nlohmann::json values = nlohmann::json::object();

void MergeFile(const std::string& path, bool required) {
    std::string text, error;
    switch (engine::ReadFileBounded(path, engine::kMaxInputFileBytes, text, error)) {
        case engine::ReadStatus::Ok:
            break;
        case engine::ReadStatus::Missing:
            if (required)
                engine::Log::Error("Settings file " + path + " could not be opened");
            return;
        default:
            engine::Log::Error("Settings file " + path + " could not be read (" + error + "); ignored");
            return;
    }
    Settings::MergeText(text, path);
}
}  // namespace

void Settings::Load(const std::string& dataDir, const std::string& overrideFile) {
    values = nlohmann::json::object();
    MergeFile(engine::Resources::AssetsFolder() + "/settings.json", true);
    if (!dataDir.empty())
        MergeFile((std::filesystem::path(dataDir) / "settings.json").string(), false);
    if (!overrideFile.empty())
        MergeFile(overrideFile, true);
}

bool Settings::MergeText(const std::string& text, const std::string& what) {
    // Merging walks the document recursively, so depth is checked before anything else.
    std::string error;
    auto doc = engine::ParseBoundedJson(text, error);
    if (doc && !doc->is_object())
        error = "not a JSON object";
    if (!doc || !doc->is_object()) {
        engine::Log::Error("Settings file " + what + " is not valid (" + error + "); ignored");
        return false;
    }
    // Merge patch rules: nested objects combine, arrays are replaced whole, and null deletes a
    // key. {"a":{"b":1,"c":2}} patched with {"a":{"b":null}} leaves {"a":{"c":2}}.
    values.merge_patch(*doc);
    return true;
}

void Settings::Set(nlohmann::json v) {
    // Anything but an object becomes an empty one, so the root stays an object.
    values = v.is_object() ? std::move(v) : nlohmann::json::object();
}

const nlohmann::json& Settings::All() {
    return values;
}

// Takes one key per dot: "a.b" looks up "a", then "b" inside it. Keys containing a dot and array
// elements can't be reached.
const nlohmann::json* Settings::Find(const std::string& path) {
    const nlohmann::json* cur = &values;
    std::size_t start = 0;
    while (true) {
        auto dot = path.find('.', start);
        std::string key = path.substr(start, dot == std::string::npos ? std::string::npos : dot - start);
        // The const operator[] below requires an existing key, hence the contains check.
        if (!cur->is_object() || !cur->contains(key))
            return nullptr;
        cur = &(*cur)[key];
        if (dot == std::string::npos)
            return cur;
        start = dot + 1;
    }
}

std::string Settings::GetString(const std::string& path, const std::string& fallback) {
    auto v = Find(path);
    return v && v->is_string() ? v->get<std::string>() : fallback;
}

double Settings::GetNumber(const std::string& path, double fallback) {
    auto v = Find(path);
    // Integers and floats both pass; a quoted "5" gives the fallback.
    return v && v->is_number() ? v->get<double>() : fallback;
}

bool Settings::GetBool(const std::string& path, bool fallback) {
    auto v = Find(path);
    return v && v->is_boolean() ? v->get<bool>() : fallback;
}

}  // namespace common
