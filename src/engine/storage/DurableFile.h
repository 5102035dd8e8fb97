// Writes that reach the disk before they count: every byte written and synced,
// and a whole-file replacement that writes a temporary file, syncs it, renames
// it over the old one and syncs the folder, so a crash leaves either the old
// file or the new one, never a torn one. The preference store and the game's
// other data files both write through here.
#pragma once

#include <span>
#include <string>
#include <string_view>

namespace engine::durable {

/// Writes all of `data` to the open file `fd`, retrying interrupted writes.
bool WriteAll(int fd, std::string_view data);

/// Writes all of `data` to the open file `fd` and syncs it.
bool WriteAllAndSync(int fd, std::string_view data);

/// How the temporary file of a replacement is opened.
enum class Temp {
    /// It must not exist yet (a name no other writer uses).
    New,
    /// A leftover of an earlier, interrupted write is overwritten.
    Overwrite,
};

/// Whether a replacement waits for the disk.
enum class Sync {
    /// The new file and its name are synced before the call returns.
    Yes,
    /// Neither is: for a file the game can make again, since after a crash it
    /// may be empty (the rename still never leaves a mix of old and new bytes).
    No,
};

/// Writes `text` to `tmp` (created with `mode`), syncs it (unless `sync` says
/// not to) and renames it over `path`; false on any failure, with `tmp` removed.
bool Replace(const std::string& path, const std::string& tmp, std::string_view text, Temp temp, int mode,
             Sync sync = Sync::Yes);
/// The same for a file whose text is `pieces`, one after another (no joined copy is made).
bool Replace(const std::string& path, const std::string& tmp, std::span<const std::string_view> pieces,
             Temp temp, int mode, Sync sync = Sync::Yes);

}  // namespace engine::durable
