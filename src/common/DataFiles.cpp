// POSIX calls are used for the writes so that data reaches the disk before a
// rename makes it the file in force.
#include "common/DataFiles.h"

#include <fcntl.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/Log.h"

namespace common {
namespace {
// write may take fewer bytes than it was given, so the loop moves on by the count it returns until
// nothing is left. Empty data skips the loop and is still synced.
bool WriteAllAndSync(int fd, const std::string& data) {
    const char* p = data.data();
    std::size_t left = data.size();
    while (left > 0) {
        ssize_t n = ::write(fd, p, left);
        if (n < 0)
            return false;
        p += n;
        left -= static_cast<std::size_t>(n);
    }
    return ::fsync(fd) == 0;
}

// A bare file name has no parent to create. Errors are dropped here, since a missing directory
// makes the caller's open fail.
void MakeParent(const std::string& path) {
    std::error_code ec;
    auto parent = std::filesystem::path(path).parent_path();
    if (!parent.empty())
        std::filesystem::create_directories(parent, ec);
}
}  // namespace

std::string DataFiles::Join(const std::string& dir, const std::string& name) {
    return (std::filesystem::path(dir) / name).string();
}

// Gives 0 both for an empty file and for one whose size cannot be read.
std::size_t DataFiles::SizeOf(const std::string& path) {
    std::error_code ec;
    auto size = std::filesystem::file_size(path, ec);
    return ec ? 0 : static_cast<std::size_t>(size);
}

std::optional<std::string> DataFiles::ReadSmall(const std::string& path, std::size_t maxBytes) {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path, ec))
        return std::nullopt;
    // Checked before anything is read into memory. The text's length is checked again below,
    // because SizeOf gives 0 on an error and the file may grow in between.
    if (SizeOf(path) > maxBytes) {
        engine::Log::Error("File " + path + " is larger than " + std::to_string(maxBytes) +
                           " bytes; not read");
        return std::nullopt;
    }
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return std::nullopt;
    std::ostringstream buffer;
    buffer << in.rdbuf();
    std::string text = buffer.str();
    if (text.size() > maxBytes)
        return std::nullopt;
    return text;
}

// Writes a file beside the target and renames it over the target in one step, so a reader finds
// either the old text or the new one whole. On failure the temporary file is removed and the
// target stays as it was. The temporary name is fixed, so writers of one path must take turns.
bool DataFiles::WriteAtomically(const std::string& path, const std::string& text) {
    MakeParent(path);
    std::string tmp = path + ".tmp";
    int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0)
        return false;
    bool ok = WriteAllAndSync(fd, text);
    // close stands first so that the descriptor is released even when the write failed.
    ok = ::close(fd) == 0 && ok;
    if (!ok || std::rename(tmp.c_str(), path.c_str()) != 0) {
        std::remove(tmp.c_str());
        return false;
    }
    return true;
}

// Writes straight into the file, so a failure midway can leave part of the text at its end.
bool DataFiles::Append(const std::string& path, const std::string& text) {
    MakeParent(path);
    int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
    if (fd < 0)
        return false;
    bool ok = WriteAllAndSync(fd, text);
    return ::close(fd) == 0 && ok;
}

std::string DataFiles::SetAside(const std::string& path, const std::string& what) {
    auto stamp = std::chrono::system_clock::now().time_since_epoch().count();
    std::string aside = path + ".corrupt-" + std::to_string(stamp);
    std::error_code ec;
    std::filesystem::rename(path, aside, ec);
    engine::Log::Error("File " + path + " holding " + what + " could not be read; kept as " + aside +
                       ", starting a new one");
    return aside;
}

}  // namespace common
