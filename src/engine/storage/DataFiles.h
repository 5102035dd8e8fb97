// Files the game keeps in its data folder besides the preferences (activated
// remote values, analytics logs and queues): bounded reads, atomic rewrites,
// appends, and setting aside a file that cannot be read so that a fresh one
// starts and the old bytes stay for inspection.
#pragma once

#include <cstddef>
#include <optional>
#include <string>

namespace engine {

class DataFiles {
public:
    static std::string Join(const std::string& dir, const std::string& name);
    /// The whole file, or nothing when it is missing, unreadable or larger than `maxBytes`
    /// (the last case is logged).
    static std::optional<std::string> ReadSmall(const std::string& path, std::size_t maxBytes);
    /// Writes a temporary file, syncs it and renames it over `path`.
    static bool WriteAtomically(const std::string& path, const std::string& text);
    /// Appends and syncs; creates the file (and its folder) when missing.
    static bool Append(const std::string& path, const std::string& text);
    /// Renames the file to `path.corrupt-<stamp>` with one error log line naming `what`.
    static std::string SetAside(const std::string& path, const std::string& what);
    static std::size_t SizeOf(const std::string& path);
};

}  // namespace engine
