// The first frame's font record: parsing within bounds, formatting, the file.
#include "backend/sdl/FontRecord.h"

#include <filesystem>

#include "backend/sdl/RecordFields.h"
#include "backend/sdl/RichText.h"
#include "engine/platform/Log.h"
#include "engine/storage/BoundedInput.h"
#include "engine/storage/DataFiles.h"

namespace backend {
namespace {

using Limits = FontRecordLimits;

// The test serves both directions: ParseFontRecord refuses the whole record over one bad name,
// while FormatFontRecord skips just that entry. The allowed set has no tab or line break, so an
// accepted name cannot split a line. Bytes outside ASCII fail too.
bool PlainFamily(const std::string& family) {
    if (family.empty() || family.size() > Limits::kMaxFamily)
        return false;
    for (char c : family) {
        bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == ' ' ||
                  c == '-' || c == '_';
        if (!ok)
            return false;
    }
    return true;
}

/// Control characters are never drawn (and a tab or a line break would split the record).
bool Drawable(char32_t c) {
    return c >= 0x20 && c != 0x7F;
}

}  // namespace

bool ParseFontRecord(const std::string& text, std::vector<FontUse>& out, std::string& why) {
    // Cleared before the first check, so a caller gets an empty list on every failure, even one
    // from RecordLines.
    out.clear();
    std::vector<std::string> lines;
    if (!RecordLines(text, Limits::kMaxBytes, lines, why))
        return false;
    for (std::size_t n = 0; n < lines.size(); ++n) {
        std::string where = "line " + std::to_string(n + 1) + ": ";
        // Tested before the line is looked at: 48 lines pass, and a 49th refuses the record even
        // if it is well formed.
        if (out.size() >= Limits::kMaxFonts) {
            why = "more than " + std::to_string(Limits::kMaxFonts) + " fonts";
            out.clear();
            return false;
        }
        std::vector<std::string> f = SplitFields(lines[n], '\t');
        FontUse use;
        int bold = 0;
        // The field count comes first because the later branches index f[0] to f[5]. Each refusal
        // sets `why` and falls out of the chain to the clean-up below; a good entry leaves through
        // `continue`.
        if (f.size() != 6) {
            why = where + "not six fields";
        } else if (!PlainFamily(f[0])) {
            why = where + "not a family name";
        } else if (!FieldNumber(f[1], 0, 1, bold) ||
                   !FieldNumber(f[2], 1, Limits::kMaxPointSize, use.pointSize) ||
                   !FieldNumber(f[3], 0, Limits::kMaxStyle, use.style) ||
                   !FieldNumber(f[4], 0, Limits::kMaxOutline, use.outline)) {
            why = where + "a number out of range";
        } else {
            use.family = f[0];
            use.bold = bold == 1;
            // Undrawable characters are dropped, not refused, and the limit applies to what
            // remains: 260 decoded characters with 4 control characters among them still pass as
            // 256.
            for (char32_t c : DecodeUtf8(f[5]))
                if (Drawable(c))
                    use.sample.push_back(c);
            if (use.sample.size() > Limits::kMaxSample) {
                why = where + "more than " + std::to_string(Limits::kMaxSample) + " characters";
            } else {
                out.push_back(std::move(use));
                continue;
            }
        }
        out.clear();
        return false;
    }
    return true;
}

std::string FormatFontRecord(const std::vector<FontUse>& uses) {
    std::string text;
    std::size_t count = 0;
    for (const FontUse& u : uses) {
        // `count` rises only for lines written, so skipped entries use up none of the 48 places. A
        // number out of range drops its entry, whereas a long sample is merely shortened below.
        if (count == Limits::kMaxFonts || !PlainFamily(u.family) || u.pointSize < 1 ||
            u.pointSize > Limits::kMaxPointSize || u.style < 0 || u.style > Limits::kMaxStyle ||
            u.outline < 0 || u.outline > Limits::kMaxOutline)
            continue;
        std::u32string sample;
        for (char32_t c : u.sample)
            if (Drawable(c) && sample.size() < Limits::kMaxSample)
                sample.push_back(c);
        // The field order must match f[0] to f[5] in ParseFontRecord.
        std::string line = u.family + '\t' + (u.bold ? "1" : "0") + '\t' + std::to_string(u.pointSize) +
                           '\t' + std::to_string(u.style) + '\t' + std::to_string(u.outline) + '\t' +
                           EncodeUtf8(sample) + '\n';
        // Only whole lines are written. Under the present limits a full record is at most 48 × (78
        // + 256 × 4) = 52,896 bytes, below the 65,536 allowed, so this stops the loop only if the
        // limits change.
        if (text.size() + line.size() > Limits::kMaxBytes)
            break;
        text += line;
        ++count;
    }
    return text;
}

// The scene becomes a file name, so dots and slashes are refused and the path stays inside its
// folder. An empty result means no record: LoadFontRecord and SaveFontRecord both return at once
// on it.
std::string FontRecordPath(const std::string& dataDir, const std::string& scene) {
    if (dataDir.empty() || scene.empty() || scene.size() > 64)
        return "";
    for (char c : scene)
        if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_'))
            return "";
    return (std::filesystem::path(dataDir) / "first-frame-fonts" / (scene + ".txt")).string();
}

std::vector<FontUse> LoadFontRecord(const std::string& path) {
    std::vector<FontUse> uses;
    if (path.empty())
        return uses;
    std::string text, error;
    engine::ReadStatus status = engine::ReadFileBounded(path, Limits::kMaxBytes, text, error);
    // A missing file is normal before the first save, so it gives no warning.
    if (status == engine::ReadStatus::Missing)
        return uses;
    // Starts as the read error, because a failed read skips the parser that would otherwise fill
    // it in.
    std::string why = error;
    if (status != engine::ReadStatus::Ok || !ParseFontRecord(text, uses, why)) {
        engine::Log::Warning("Font record " + path + " is not used (" + why +
                             "); fonts open as text needs them");
        uses.clear();
    }
    return uses;
}

void SaveFontRecord(const std::string& path, const std::vector<FontUse>& uses) {
    if (path.empty())
        return;
    std::string text = FormatFontRecord(uses);
    std::string old, error;
    // An unchanged record costs a read and no write. If the old file cannot be read within the
    // limit, it is simply replaced.
    if (engine::ReadFileBounded(path, Limits::kMaxBytes, old, error) == engine::ReadStatus::Ok && old == text)
        return;
    // A cache, so no sync: an empty file after a crash is refused at the next start, which then starts cold.
    if (!engine::DataFiles::ReplaceCache(path, text))
        engine::Log::Warning("Font record " + path + " could not be written");
}

}  // namespace backend
