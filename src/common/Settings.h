// Deployment settings: assets/settings.json, overridden key by key by a
// settings.json in the data folder and then by --settings FILE. Values are read
// by dotted path ("ads.admob.interstitial"); a missing or mistyped value gives
// the default.
#pragma once

#include <nlohmann/json.hpp>
#include <string>

namespace common {

class Settings {
public:
    /// Loads and merges the three sources; a broken file is logged and skipped.
    static void Load(const std::string& dataDir, const std::string& overrideFile);
    /// Merges the text of a settings file, named `what` in the log line when it is refused.
    static bool MergeText(const std::string& text, const std::string& what);
    /// Replaces everything (tests).
    static void Set(nlohmann::json values);
    static const nlohmann::json& All();
    static std::string GetString(const std::string& path, const std::string& fallback = "");
    static double GetNumber(const std::string& path, double fallback = 0);
    static bool GetBool(const std::string& path, bool fallback = false);
    static const nlohmann::json* Find(const std::string& path);
};

}  // namespace common
