// Built-in resources by path ("Lokalizacija/Engleski", "3/7"), looked up in the
// generated assets and in assets/. Paths are relative and may not step outside
// those folders. A missing resource gives an empty result and one log line.
#pragma once

#include <nlohmann/json.hpp>
#include <optional>
#include <string>

namespace engine {

class Resources {
public:
    /// Text of a resource; tries the path as given, then with .xml, .txt and .json.
    static std::optional<std::string> LoadText(const std::string& path);
    /// Parsed JSON, or a null value when missing or malformed.
    static nlohmann::json LoadJson(const std::string& path);
    /// Full file path of a picture (.png) or sound (.wav, .ogg), or empty when missing.
    static std::string ResolveTexture(const std::string& path);
    static std::string ResolveSound(const std::string& path);
    /// Full file path for a resource with one of the given extensions ("" for as given).
    static std::string Resolve(const std::string& path, std::initializer_list<const char*> extensions);
    /// True for a relative path with no ".." step, no absolute start and no NUL.
    static bool IsSafePath(const std::string& path);

    /// The game's own file folders: what the tools drew, and the checked-in assets. They are the
    /// build tree's until an installed game points them beside its binary (before any engine).
    static void SetBuiltInFolders(std::string generated, std::string assets);
    static const std::string& GeneratedFolder();
    static const std::string& AssetsFolder();
};

}  // namespace engine
