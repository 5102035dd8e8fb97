// What a scene's first frame opened and drew, kept in the data folder so that
// the next start opens and draws it beside the renderer's start, before the
// first label is laid out. One line a font: family, whether the face file is
// the bold one, point size, style bits, outline, and the characters drawn
// (tab-separated, UTF-8). The file is the game's own but read as hostile: it
// names a family that fontconfig then looks up (never a path), its numbers are
// bounded, and anything off discards the whole record with one log line (a
// cold start is the safe default).
#pragma once

#include <string>
#include <vector>

namespace backend {

struct FontUse {
    std::string family;
    bool bold = false;
    int pointSize = 0;
    int style = 0;
    int outline = 0;
    std::u32string sample;

    bool operator==(const FontUse&) const = default;
};

struct FontRecordLimits {
    static constexpr std::size_t kMaxBytes = 64 * 1024;
    static constexpr std::size_t kMaxFonts = 48;
    static constexpr std::size_t kMaxFamily = 64;
    static constexpr std::size_t kMaxSample = 256;
    static constexpr int kMaxPointSize = 400;
    static constexpr int kMaxStyle = 15;
    static constexpr int kMaxOutline = 32;
};

/// The record's entries; false with `why` when the text is not a record within the limits.
bool ParseFontRecord(const std::string& text, std::vector<FontUse>& out, std::string& why);
/// The text ParseFontRecord reads back; entries beyond the limits are cut to fit.
std::string FormatFontRecord(const std::vector<FontUse>& uses);

/// The record file of a scene in `dataDir`; empty when the name is not a plain scene name.
std::string FontRecordPath(const std::string& dataDir, const std::string& scene);
/// The record at `path`; empty when there is none (a record that cannot be used is logged).
std::vector<FontUse> LoadFontRecord(const std::string& path);
/// Writes the record unless the file already holds it (written in full or not at all).
void SaveFontRecord(const std::string& path, const std::vector<FontUse>& uses);

}  // namespace backend
