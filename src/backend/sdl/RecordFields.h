// The pieces the backend's small text files in the data folder (the font
// record, the remembered font choices) are read with: lines split into
// tab-separated fields, and whole fields read as numbers within bounds.
#pragma once

#include <charconv>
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

}  // namespace backend
