// The pieces the backend's files in the data folder (the font record, the
// remembered font choices, the decoded pictures) are read with: lines split
// into tab-separated fields, whole fields read as numbers within bounds, and
// what tells that a file they were made from has changed.
#pragma once

#include <sys/stat.h>

#include <charconv>
#include <cstdint>
#include <string>
#include <vector>

namespace backend {

/// The parts of `text` between each `by` (n separators give n + 1 parts).
inline std::vector<std::string> SplitFields(const std::string& text, char by) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    for (std::size_t i = 0; i <= text.size(); ++i) {
        if (i == text.size() || text[i] == by) {
            parts.push_back(text.substr(start, i - start));
            start = i + 1;
        }
    }
    return parts;
}

/// The lines of a file of at most `maxBytes` (a last line break ends the last line); false with
/// `why` when it is larger.
inline bool RecordLines(const std::string& text, std::size_t maxBytes, std::vector<std::string>& lines,
                        std::string& why) {
    lines.clear();
    if (text.size() > maxBytes) {
        why = "larger than " + std::to_string(maxBytes) + " bytes";
        return false;
    }
    lines = SplitFields(text, '\n');
    if (!lines.empty() && lines.back().empty())
        lines.pop_back();
    return true;
}

/// The whole field as a number from `lowest` to `highest`; false (and `out` unchanged) otherwise.
template <typename T>
bool FieldNumber(const std::string& field, T lowest, T highest, T& out, int base = 10) {
    T value{};
    auto [end, ec] = std::from_chars(field.data(), field.data() + field.size(), value, base);
    if (field.empty() || ec != std::errc() || end != field.data() + field.size() || value < lowest ||
        value > highest)
        return false;
    out = value;
    return true;
}

/// Size and modification time of a regular file; false when there is none at `path`.
inline bool FileStamp(const std::string& path, std::int64_t& size, std::int64_t& modifiedNs) {
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode))
        return false;
    size = st.st_size;
    modifiedNs = static_cast<std::int64_t>(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec;
    return true;
}

/// 16 hex digits that change when `text` does (FNV-1a; not for secrets).
inline std::string HashHex(const std::string& text) {
    std::uint64_t h = 14695981039346656037ull;
    for (unsigned char c : text) {
        h ^= c;
        h *= 1099511628211ull;
    }
    static const char kDigits[] = "0123456789abcdef";
    std::string hex(16, '0');
    for (int i = 15; i >= 0; --i, h >>= 4)
        hex[static_cast<std::size_t>(i)] = kDigits[h & 15];
    return hex;
}

}  // namespace backend
