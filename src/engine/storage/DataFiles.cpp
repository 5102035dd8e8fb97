// Whole-file writes and appends go through the engine's durable writes, the
// ones the preference store uses.
#include "engine/storage/DataFiles.h"

#include <fcntl.h>
#include <unistd.h>

#include <array>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <mutex>
#include <sstream>

#include "engine/platform/Log.h"
#include "engine/storage/DurableFile.h"

namespace engine {
namespace {
// A failure here is not reported; the open or write that follows fails instead. A bare file name
// has no parent and needs no folder.
void MakeParent(const std::string& path) {
    std::error_code ec;
    auto parent = std::filesystem::path(path).parent_path();
    if (!parent.empty())
        std::filesystem::create_directories(parent, ec);
}

/// The lock of `path`'s temporary file: decoding and network threads replace files
/// while the game thread does, and two writers of one `path.tmp` would tear it.
std::mutex& TemporaryFileLock(const std::string& path) {
    // A path maps to the same lock each time, while different paths may share one and then merely
    // wait for each other. A thread must therefore not take a second of these locks while holding
    // one, as it could be the same mutex.
    static std::array<std::mutex, 16> locks;
    return locks[std::hash<std::string>{}(path) % locks.size()];
}

// The clock's tick count keeps files set aside at different times under different names.
std::string AsideName(const std::string& path) {
    auto stamp = std::chrono::system_clock::now().time_since_epoch().count();
    return path + ".corrupt-" + std::to_string(stamp);
}
}  // namespace

// An absolute `name` replaces `dir` instead of being added to it.
std::string DataFiles::Join(const std::string& dir, const std::string& name) {
    return (std::filesystem::path(dir) / name).string();
}

// Any failure gives 0, so a missing file and an empty one look the same to the caller.
std::size_t DataFiles::SizeOf(const std::string& path) {
    std::error_code ec;
    auto size = std::filesystem::file_size(path, ec);
    return ec ? 0 : static_cast<std::size_t>(size);
}

std::optional<std::string> DataFiles::ReadSmall(const std::string& path, std::size_t maxBytes) {
    std::error_code ec;
    // Folders and pipes are turned away before the open, which on a pipe could block.
    if (!std::filesystem::is_regular_file(path, ec))
        return std::nullopt;
    if (SizeOf(path) > maxBytes) {
        Log::Error("File " + path + " is larger than " + std::to_string(maxBytes) + " bytes; not read");
        return std::nullopt;
    }
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return std::nullopt;
    std::ostringstream buffer;
    buffer << in.rdbuf();
    std::string text = buffer.str();
    // Tested again on what was really read, since the file may have grown after its size was
    // taken.
    if (text.size() > maxBytes)
        return std::nullopt;
    return text;
}

std::optional<std::string> DataFiles::ReadHead(const std::string& path, std::size_t bytes) {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path, ec))
        return std::nullopt;
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return std::nullopt;
    std::string head(bytes, '\0');
    in.read(head.data(), static_cast<std::streamsize>(head.size()));
    // A file shorter than `bytes` makes the read stop early, and gcount tells how much arrived: 5
    // bytes out of 16 asked leave a string of 5. An empty file gives an empty string, not nullopt.
    head.resize(static_cast<std::size_t>(in.gcount()));
    return head;
}

bool DataFiles::WriteAtomically(const std::string& path, const std::string& text) {
    MakeParent(path);
    // Held until Replace returns, so no other thread using this lock can write the same temporary
    // file before it is renamed.
    std::lock_guard lock(TemporaryFileLock(path));
    return durable::Replace(path, path + ".tmp", text, durable::Temp::Overwrite, 0644);
}

bool DataFiles::ReplaceCache(const std::string& path, const std::string& text) {
    std::string_view whole = text;
    // The span points at the local `whole`, which outlives the call.
    return ReplaceCacheInPieces(path, std::span(&whole, 1));
}

bool DataFiles::ReplaceCacheInPieces(const std::string& path, std::span<const std::string_view> pieces) {
    MakeParent(path);
    std::lock_guard lock(TemporaryFileLock(path));
    return durable::Replace(path, path + ".tmp", pieces, durable::Temp::Overwrite, 0644, durable::Sync::No);
}

bool DataFiles::Append(const std::string& path, const std::string& text) {
    MakeParent(path);
    int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
    if (fd < 0)
        return false;
    bool ok = durable::WriteAllAndSync(fd, text);
    // The close comes first in the condition so that it runs even after a failed write; the other
    // order would leak the descriptor.
    return ::close(fd) == 0 && ok;
}

bool DataFiles::MoveTo(const std::string& from, const std::string& to) {
    std::error_code ec;
    // With the error code, a failed rename, such as one across file systems, returns false instead
    // of throwing.
    std::filesystem::rename(from, to, ec);
    return !ec;
}

std::string DataFiles::MoveAside(const std::string& path) {
    std::string aside = AsideName(path);
    return MoveTo(path, aside) ? aside : std::string();
}

std::string DataFiles::SetAside(const std::string& path, const std::string& what) {
    std::string aside = AsideName(path);
    MoveTo(path, aside);
    Log::Error("File " + path + " holding " + what + " could not be read; kept as " + aside +
               ", starting a new one");
    return aside;
}

}  // namespace engine
