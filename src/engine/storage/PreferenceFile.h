// The preference file on disk: read entry by entry without trusting it, and
// replaced as a whole through a temporary file. Each entry is an object
// {"type": "int" | "float" | "string", "value": ...}; an entry of another shape,
// or a number its type cannot hold, is dropped with one log line while the
// other entries are kept.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <variant>

namespace engine {

using PreferenceValue = std::variant<int, float, std::string>;
using PreferenceMap = std::map<std::string, PreferenceValue>;

class PreferenceFile {
public:
    enum class State { Missing, Unreadable, Broken, Read };
    struct Contents {
        State state = State::Missing;
        PreferenceMap values;
        /// Why the file is Unreadable or Broken.
        std::string error;
    };

    /// Reads the file at `path` (at most 16 MiB).
    static Contents Read(const std::string& path);
    /// Reads the text of a preference file; `Broken` when it is not a JSON object.
    static Contents Parse(std::string_view text);
    /// The text a save writes for `values`.
    static std::string Format(const PreferenceMap& values);
    /// Writes `text` to `tmp`, flushes it and renames it over `path`; false on any failure.
    static bool Replace(const std::string& path, const std::string& tmp, const std::string& text);
};

/// An advisory lock (flock) on a folder, held while the object lives; it blocks
/// while another process holds the same lock.
class FolderLock {
public:
    explicit FolderLock(const std::string& folder);
    ~FolderLock();
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;
    bool Held() const { return held; }

private:
    int fd = -1;
    bool held = false;
};

/// An advisory lock (flock) on a lock file of its own (created when missing), for the
/// game's copies sharing one data folder to take turns on one file without holding up
/// the preference saves, which lock the folder.
class FileLock {
public:
    explicit FileLock(const std::string& lockPath);
    ~FileLock();
    FileLock(const FileLock&) = delete;
    FileLock& operator=(const FileLock&) = delete;
    bool Held() const { return held; }

private:
    int fd = -1;
    bool held = false;
};

}  // namespace engine
