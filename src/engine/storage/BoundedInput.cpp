/*
 * Reads files and parses JSON under limits on size and nesting, reporting failures through a
 * status or an empty result plus an error text. Nesting is counted by a flat scan of the
 * characters, so the check itself does not recurse.
 */
#include "engine/storage/BoundedInput.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace engine {

ReadStatus ReadFileBounded(const std::string& path, std::size_t maxBytes, std::string& out,
                           std::string& error) {
    out.clear();
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        error = std::strerror(errno);
        return errno == ENOENT ? ReadStatus::Missing : ReadStatus::Unreadable;
    }
    // Pipes and devices are read too, up to the same limit.
    char buffer[65536];
    for (;;) {
        ssize_t n = ::read(fd, buffer, sizeof buffer);
        // A signal interrupted the read before any data came; trying again loses nothing.
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0) {
            error = std::strerror(errno);
            ::close(fd);
            out.clear();
            return ReadStatus::Unreadable;
        }
        if (n == 0)
            break;
        out.append(buffer, static_cast<std::size_t>(n));
        // Checked after every piece, so at most one buffer beyond the limit is ever held. A file
        // of exactly `maxBytes` passes.
        if (out.size() > maxBytes) {
            error = "larger than " + std::to_string(maxBytes) + " bytes";
            ::close(fd);
            out.clear();
            return ReadStatus::TooLarge;
        }
    }
    ::close(fd);
    return ReadStatus::Ok;
}

// Brackets inside strings do not count, and an escaped quote does not end a string: [{"a":"["}]
// gives 2.
int JsonNesting(std::string_view text, int limit) {
    int depth = 0, deepest = 0;
    bool inString = false, escaped = false;
    for (char c : text) {
        if (inString) {
            if (escaped)
                escaped = false;
            else if (c == '\\')
                escaped = true;
            else if (c == '"')
                inString = false;
            continue;
        }
        if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            deepest = std::max(deepest, ++depth);
            if (deepest > limit)
                return deepest;
        } else if ((c == ']' || c == '}') && depth > 0) {
            // Surplus closing brackets leave the depth at zero; a negative depth would hide later
            // nesting from the count.
            --depth;
        }
    }
    return deepest;
}

std::optional<nlohmann::json> ParseBoundedJson(std::string_view text, std::string& error, JsonLimits limits) {
    if (text.size() > limits.maxBytes) {
        error = "larger than " + std::to_string(limits.maxBytes) + " bytes";
        return std::nullopt;
    }
    // The cheap size test comes first and bounds this scan, and both come before the parser. With
    // a limit of 64, depth 64 is accepted and 65 refused.
    if (JsonNesting(text, limits.maxDepth) > limits.maxDepth) {
        error = "nested deeper than " + std::to_string(limits.maxDepth) + " levels";
        return std::nullopt;
    }
    try {
        return nlohmann::json::parse(text.begin(), text.end());
    } catch (const std::exception& e) {
        error = e.what();
        return std::nullopt;
    }
}

}  // namespace engine
