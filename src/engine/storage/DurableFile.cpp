// POSIX calls, so that data reaches the disk before a rename makes it the file in force.
#include "engine/storage/DurableFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <filesystem>

namespace engine::durable {

// Sends the data in as many write calls as the system needs. One call may take fewer bytes than
// asked: of 10 bytes it may take 4, and the loop goes on with p moved by 4 and left at 6. Empty
// data returns true with no call.
bool WriteAll(int fd, std::string_view data) {
    const char* p = data.data();
    std::size_t left = data.size();
    while (left > 0) {
        ssize_t n = ::write(fd, p, left);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return false;
        p += n;
        left -= static_cast<std::size_t>(n);
    }
    return true;
}

bool WriteAllAndSync(int fd, std::string_view data) {
    return WriteAll(fd, data) && ::fsync(fd) == 0;
}

bool Replace(const std::string& path, const std::string& tmp, std::string_view text, Temp temp, int mode,
             Sync sync) {
    return Replace(path, tmp, std::span<const std::string_view>(&text, 1), temp, mode, sync);
}

bool Replace(const std::string& path, const std::string& tmp, std::span<const std::string_view> pieces,
             Temp temp, int mode, Sync sync) {
    // With Temp::New an existing tmp makes open fail, and the early return leaves that file alone,
    // since another writer may own it.
    int flags = O_WRONLY | O_CREAT | O_CLOEXEC | (temp == Temp::New ? O_EXCL : O_TRUNC);
    int fd = ::open(tmp.c_str(), flags, mode);
    if (fd < 0)
        return false;
    bool ok = true;
    for (std::string_view piece : pieces)
        ok = ok && WriteAll(fd, piece);
    // The sync comes before the rename; otherwise a crash could leave path naming a file whose
    // bytes never reached the disk.
    ok = ok && (sync == Sync::No || ::fsync(fd) == 0);
    // close stands first so that it runs even when ok is already false.
    ok = (::close(fd) == 0) && ok;
    if (!ok || std::rename(tmp.c_str(), path.c_str()) != 0) {
        std::remove(tmp.c_str());
        return false;
    }
    if (sync == Sync::No)
        return true;
    // Make the rename itself durable.
    std::filesystem::path target(path);
    std::string dir = target.has_parent_path() ? target.parent_path().string() : ".";
    int dfd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dfd >= 0) {
        ::fsync(dfd);
        ::close(dfd);
    }
    return true;
}

}  // namespace engine::durable
