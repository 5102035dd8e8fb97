// Files the game keeps (the preferences, activated remote values, analytics
// logs and queues, the font record, native-ad pictures): bounded reads, atomic
// rewrites, appends, and setting aside a file that cannot be read so that a
// fresh one starts and the old bytes stay for inspection.
#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace engine {

class DataFiles {
public:
    static std::string Join(const std::string& dir, const std::string& name);
    /// The whole file, or nothing when it is missing, unreadable or larger than `maxBytes`
    /// (the last case is logged).
    static std::optional<std::string> ReadSmall(const std::string& path, std::size_t maxBytes);
    /// At most the first `bytes` bytes of a regular file (fewer when it is shorter), or nothing
    /// when it is missing, unreadable or no regular file (a folder, a pipe that would block).
    static std::optional<std::string> ReadHead(const std::string& path, std::size_t bytes);
    /// Writes a temporary file, syncs it and renames it over `path`. The temporary file is
    /// `path.tmp`; writers of one path take turns at it, so any thread may call.
    static bool WriteAtomically(const std::string& path, const std::string& text);
    /// Replaces the file as WriteAtomically does, without waiting for the disk: for a file the
    /// game can make again, which after a crash may be empty but is never half old, half new.
    static bool ReplaceCache(const std::string& path, const std::string& text);
    /// ReplaceCache for a text that is `pieces`, one after another, so a large one (decoded
    /// pixels) is written where it lies instead of being joined into one copy first.
    static bool ReplaceCacheInPieces(const std::string& path, std::span<const std::string_view> pieces);
    /// Appends and syncs; creates the file (and its folder) when missing.
    static bool Append(const std::string& path, const std::string& text);
    /// Renames the file to `path.corrupt-<stamp>` with one error log line naming `what`.
    static std::string SetAside(const std::string& path, const std::string& what);
    /// Renames the file to `path.corrupt-<stamp>` without a log line (the caller writes its own);
    /// the new name, or empty when the rename failed.
    static std::string MoveAside(const std::string& path);
    /// Renames `from` to `to`, replacing a file there; false when it failed.
    static bool MoveTo(const std::string& from, const std::string& to);
    static std::size_t SizeOf(const std::string& path);
};

}  // namespace engine
