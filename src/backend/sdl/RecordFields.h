// The pieces the backend's files in the data folder (the font record, the
// remembered font choices, the decoded pictures) are read with: lines split
// into tab-separated fields, whole fields read as numbers within bounds, and
// what tells that a file they were made from has changed.
#pragma once

#include <sys/stat.h>

#include <charconv>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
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

/// The tab-separated fields of the header line `bytes` start with, if it ends within `maxHeader`
/// bytes, and where what follows it starts; false with `why` otherwise.
inline bool HeaderFields(std::string_view bytes, std::size_t maxHeader, std::vector<std::string>& fields,
                         std::size_t& after, std::string& why) {
    std::size_t end = bytes.substr(0, maxHeader).find('\n');
    if (end == std::string_view::npos) {
        why = "no header line within " + std::to_string(maxHeader) + " bytes";
        return false;
    }
    fields = SplitFields(std::string(bytes.substr(0, end)), '\t');
    after = end + 1;
    return true;
}

/// The header line HeaderFields reads: `magic`, then each field after a tab.
inline std::string HeaderLine(std::string_view magic, std::initializer_list<std::string> fields) {
    std::string line(magic);
    for (const std::string& field : fields)
        line += '\t' + field;
    return line + '\n';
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
