/*
 * Maps resource names to files under a list of root folders and loads them as text or JSON. Each
 * load goes through Resolve, which refuses paths that could leave the roots and then tries the
 * given extensions. Failures are logged and come back as an empty string, nullopt or null JSON, so
 * callers must check the result.
 */
#include "engine/storage/Resources.h"

#include <filesystem>
#include <set>

#include "engine/Engine.h"
#include "engine/platform/Log.h"
#include "engine/storage/BoundedInput.h"

namespace engine {
namespace {
// Never emptied, so a missing path is warned about once per run even if it is asked for every
// frame.
std::set<std::string> reportedMissing;
std::string generatedFolder = FACEOFF_GENERATED_DIR;
std::string assetsFolder = FACEOFF_ASSETS_DIR;

std::vector<std::string> Roots() {
    if (Engine::Current())
        return Engine::Get().ResourceRoots();
    return {generatedFolder, assetsFolder};
}

void ReportMissing(const std::string& path) {
    if (reportedMissing.insert(path).second)
        Log::Warning("Resource '" + path + "' not found");
}
}  // namespace

void Resources::SetBuiltInFolders(std::string generated, std::string assets) {
    generatedFolder = std::move(generated);
    assetsFolder = std::move(assets);
}
const std::string& Resources::GeneratedFolder() {
    return generatedFolder;
}
const std::string& Resources::AssetsFolder() {
    return assetsFolder;
}

bool Resources::IsSafePath(const std::string& path) {
    // File calls stop at a NUL, so the name opened would differ from the one checked.
    if (path.empty() || path.find('\0') != std::string::npos)
        return false;
    std::filesystem::path p(path);
    if (p.is_absolute() || path[0] == '/' || path[0] == '\\')
        return false;
    // Whole components are compared: "a/../b" is refused while "a..b" passes.
    for (const auto& part : p)
        if (part == "..")
            return false;
    return true;
}

std::string Resources::Resolve(const std::string& path, std::initializer_list<const char*> extensions) {
    if (!IsSafePath(path)) {
        Log::Error("Resource path '" + path + "' is not allowed");
        return {};
    }
    // Roots are the outer loop, so any extension in an earlier root wins over every match in a
    // later one.
    for (const auto& root : Roots()) {
        for (const char* ext : extensions) {
            // The extension is appended, not substituted: "v1.2" with ".png" becomes "v1.2.png".
            std::filesystem::path full = std::filesystem::path(root) / (path + ext);
            std::error_code ec;
            if (std::filesystem::is_regular_file(full, ec))
                return full.string();
        }
    }
    return {};
}

std::optional<std::string> Resources::LoadText(const std::string& path) {
    std::string full = Resolve(path, {"", ".xml", ".txt", ".json"});
    if (full.empty()) {
        // Resolve has already logged a refused path, so only a permitted one is reported as
        // missing.
        if (IsSafePath(path))
            ReportMissing(path);
        return std::nullopt;
    }
    std::string text, error;
    if (ReadFileBounded(full, kMaxInputFileBytes, text, error) != ReadStatus::Ok) {
        Log::Error("Resource '" + path + "' could not be read (" + error + ")");
        return std::nullopt;
    }
    return text;
}

nlohmann::json Resources::LoadJson(const std::string& path) {
    auto text = LoadText(path);
    // A file whose content is the JSON value null gives the same result as a failure.
    if (!text)
        return nullptr;
    std::string error;
    auto doc = ParseBoundedJson(*text, error);
    if (!doc) {
        Log::Error("Resource '" + path + "' is not valid JSON: " + error);
        return nullptr;
    }
    return std::move(*doc);
}

std::string Resources::ResolveTexture(const std::string& path) {
    // For "icon.png" this tries "icon.png.png" first, then the name as given.
    std::string full = Resolve(path, {".png", ""});
    if (full.empty() && IsSafePath(path))
        ReportMissing(path);
    return full;
}

std::string Resources::ResolveSound(const std::string& path) {
    std::string full = Resolve(path, {".wav", ".ogg", ""});
    if (full.empty() && IsSafePath(path))
        ReportMissing(path);
    return full;
}

}  // namespace engine
