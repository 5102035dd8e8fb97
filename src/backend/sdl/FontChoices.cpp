// The remembered font choices: parsing within bounds, formatting, what makes
// them stale, and the file in the data folder.
//
// The file, one record a line, tab-separated:
//   faceoff-font-choices 1
//   stamp   <16 hex digits: FontConfigStamp>
//   face    <absolute path> <index> <family> <bold 0|1> <size> <mtime ns> <ranges>
//   family  <family asked for> <bold 0|1> <face number | ->
//   fallback <code point, hex> <face number | ->
// Ranges are hex code points, "lo-hi" or "cp", comma-separated, increasing;
// faces are numbered from 0 in the order of their lines.
#include "backend/sdl/FontChoices.h"

#include <sys/stat.h>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <optional>

#include "backend/sdl/RecordFields.h"
#include "engine/platform/Log.h"
#include "engine/storage/DataFiles.h"

namespace backend {
namespace {

using Limits = FontChoiceLimits;
constexpr const char* kHeader = "faceoff-font-choices 1";
constexpr char32_t kLastCodePoint = 0x10FFFF;

// Refuses control characters, among them the tab and newline that separate fields and records.
// Bytes from 0x80 up pass, so names in UTF-8 are accepted.
bool Printable(const std::string& s) {
    return std::none_of(s.begin(), s.end(), [](char c) {
        auto u = static_cast<unsigned char>(c);
        return u < 0x20 || u == 0x7F;
    });
}

bool FamilyName(const std::string& s) {
    return !s.empty() && s.size() <= Limits::kMaxFamily && Printable(s);
}

// Only `s` is lowered before comparing, so `end` must be given in lower case: "A.TTF" ends with
// ".ttf", but nothing ends with ".TTF".
bool EndsWith(const std::string& s, const std::string& end) {
    if (s.size() < end.size())
        return false;
    for (std::size_t i = 0; i < end.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(s[s.size() - end.size() + i])) != end[i])
            return false;
    return true;
}

/// An absolute path, without "." or ".." steps, to a file named as a font is.
bool FontPath(const std::string& path) {
    if (path.size() < 2 || path.size() > Limits::kMaxPath || path[0] != '/' || !Printable(path))
        return false;
    // The leading slash is cut off first, since it would otherwise yield an empty step. An empty
    // step further on, as in "/a//b.ttf", is refused.
    for (const std::string& step : SplitFields(path.substr(1), '/'))
        if (step.empty() || step == "." || step == "..")
            return false;
    static const char* const kKinds[] = {".ttf", ".otf",    ".ttc", ".otc",  ".pfb",  ".pfa",
                                         ".pcf", ".pcf.gz", ".bdf", ".woff", ".woff2"};
    return std::any_of(std::begin(kKinds), std::end(kKinds),
                       [&](const char* k) { return EndsWith(path, k); });
}

bool ParseRanges(const std::string& field, CharacterRanges& out) {
    std::vector<CharacterRanges::Range> ranges;
    // An empty field is valid and means a face that covers nothing, which is what
    // FormatFontChoices writes for one.
    if (field.empty())
        return CharacterRanges::FromSorted({}, out);
    std::vector<std::string> parts = SplitFields(field, ',');
    if (parts.size() > Limits::kMaxRanges)
        return false;
    for (const std::string& part : parts) {
        std::size_t dash = part.find('-');
        std::uint32_t lo = 0, hi = 0;
        // Without a dash, substr(0, npos) takes the whole part. "41-5a,61" gives 0x41 to 0x5A,
        // then 0x61 to 0x61.
        if (!FieldNumber<std::uint32_t>(part.substr(0, dash), 0, kLastCodePoint, lo, 16))
            return false;
        hi = lo;
        // The lower end is the least value allowed for the upper one, so "5a-41" fails here.
        if (dash != std::string::npos &&
            !FieldNumber<std::uint32_t>(part.substr(dash + 1), lo, kLastCodePoint, hi, 16))
            return false;
        ranges.emplace_back(static_cast<char32_t>(lo), static_cast<char32_t>(hi));
    }
    return CharacterRanges::FromSorted(std::move(ranges), out);
}

std::string Hex(std::uint64_t value) {
    // A 64-bit value needs at most 16 hex digits. to_chars writes no terminator, so the string is
    // built from the end pointer it returns.
    char buffer[17];
    auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value, 16);
    return std::string(buffer, end);
}

/// A face number, "-" for none; `faces` is how many there are.
bool FaceNumber(const std::string& field, std::size_t faces, int& out) {
    if (field == "-") {
        out = FontChoices::kNone;
        return true;
    }
    // `faces` counts the face lines read so far, so a record can refer only to a face above it.
    // With none, the upper bound would be -1, hence the first test.
    return faces > 0 && FieldNumber<int>(field, 0, static_cast<int>(faces) - 1, out);
}

std::string FaceField(int face) {
    return face == FontChoices::kNone ? "-" : std::to_string(face);
}

}  // namespace

// Takes ranges only in their one shortest form: increasing, with at least one code point between
// neighbours. 41-5a followed by 5b-60 is refused, because it should be the single range 41-60.
// Covers relies on this order for its binary search. On failure `out` is left as it was.
bool CharacterRanges::FromSorted(std::vector<Range> sorted, CharacterRanges& out) {
    for (std::size_t i = 0; i < sorted.size(); ++i) {
        if (sorted[i].first > sorted[i].second || sorted[i].second > kLastCodePoint)
            return false;
        // Adding 1 cannot overflow, as the previous range was already checked against the last
        // code point.
        if (i > 0 && sorted[i].first <= sorted[i - 1].second + 1)
            return false;
    }
    out.ranges = std::move(sorted);
    return true;
}

// Code points must come in increasing order. One at or below the last end is dropped, which
// absorbs duplicates but also means that 0x42 after 0x41 and 0x43 is not added. A code point
// directly after the end extends the last range, so the result keeps the gaps FromSorted asks for.
void CharacterRanges::Append(char32_t cp) {
    if (!ranges.empty() && cp <= ranges.back().second)
        return;
    if (!ranges.empty() && cp == ranges.back().second + 1)
        ranges.back().second = cp;
    else
        ranges.emplace_back(cp, cp);
}

bool CharacterRanges::Covers(char32_t cp) const {
    // Finds the first range starting after `cp`; only the one before it can contain `cp`. With
    // 41-5a and 61-7a, 0x5F stops at the second range, and the first ends at 0x5A, so it is not
    // covered.
    auto it = std::upper_bound(ranges.begin(), ranges.end(), cp,
                               [](char32_t c, const Range& r) { return c < r.first; });
    return it != ranges.begin() && cp <= std::prev(it)->second;
}

// Reads the records in one pass and accepts all or nothing: one bad line empties `out`, sets `why`
// and returns false, so callers never see half a file. Because face numbers are checked as they
// are met, face lines must stand before the family and fallback lines that use them.
bool ParseFontChoices(const std::string& text, FontChoices& out, std::string& why) {
    out = {};
    std::vector<std::string> lines;
    if (!RecordLines(text, Limits::kMaxBytes, lines, why))
        return false;
    if (lines.empty() || lines[0] != kHeader) {
        why = "not a font choices file";
        return false;
    }
    bool stamped = false;
    for (std::size_t n = 1; n < lines.size(); ++n) {
        std::string where = "line " + std::to_string(n + 1) + ": ";
        std::vector<std::string> f = SplitFields(lines[n], '\t');
        const std::string& kind = f[0];
        bool ok = false;
        // A second stamp, an unknown kind or a wrong number of fields matches no branch, so `ok`
        // stays false and the file is refused.
        if (kind == "stamp" && f.size() == 2 && !stamped) {
            ok = f[1].size() == 16 && f[1].find_first_not_of("0123456789abcdef") == std::string::npos;
            out.configStamp = f[1];
            stamped = true;
        } else if (kind == "face" && f.size() == 8) {
            RememberedFace face;
            int bold = 0;
            // The count is tested first, so a file with too many faces fails before another is
            // stored. The chain stops at the first bad field, and the partly filled face is then
            // not added.
            ok = out.faces.size() < Limits::kMaxFaces && FontPath(f[1]) &&
                 FieldNumber<int>(f[2], 0, Limits::kMaxIndex, face.index) && FamilyName(f[3]) &&
                 FieldNumber<int>(f[4], 0, 1, bold) &&
                 FieldNumber<std::int64_t>(f[5], 0, INT64_MAX, face.size) &&
                 FieldNumber<std::int64_t>(f[6], INT64_MIN, INT64_MAX, face.modifiedNs) &&
                 ParseRanges(f[7], face.coverage);
            face.file = f[1];
            face.family = f[3];
            face.bold = bold == 1;
            if (ok)
                out.faces.push_back(std::move(face));
        } else if (kind == "family" && f.size() == 4) {
            int bold = 0, face = 0;
            // emplace reports false for a key already present, so asking twice for the same family
            // and weight makes the file invalid instead of letting one line win. Fallback code
            // points follow the same rule.
            ok = out.families.size() < Limits::kMaxFamilies && FamilyName(f[1]) &&
                 FieldNumber<int>(f[2], 0, 1, bold) && FaceNumber(f[3], out.faces.size(), face) &&
                 out.families.emplace(std::make_pair(f[1], bold == 1), face).second;
        } else if (kind == "fallback" && f.size() == 3) {
            std::uint32_t cp = 0;
            int face = 0;
            ok = out.fallbacks.size() < Limits::kMaxFallbacks &&
                 FieldNumber<std::uint32_t>(f[1], 0, kLastCodePoint, cp, 16) &&
                 FaceNumber(f[2], out.faces.size(), face) &&
                 out.fallbacks.emplace(static_cast<char32_t>(cp), face).second;
        }
        if (!ok) {
            // The kind is quoted only when it is short and printable, which keeps damaged bytes
            // out of the log; "fallback", the longest valid kind, has exactly 8 characters.
            why = where + "not a valid " + (kind.size() <= 8 && Printable(kind) ? kind : "line");
            out = {};
            return false;
        }
    }
    if (!stamped) {
        why = "no stamp";
        out = {};
        return false;
    }
    return true;
}

// Writes the faces before the records that refer to them, as ParseFontChoices needs. Nothing is
// checked or escaped here: a tab in a family name would shift the fields, and it is
// SaveFontChoices that catches this by reading the text back.
std::string FormatFontChoices(const FontChoices& choices) {
    std::string text = std::string(kHeader) + "\nstamp\t" + choices.configStamp + '\n';
    for (const RememberedFace& face : choices.faces) {
        std::string ranges;
        for (auto [lo, hi] : face.coverage.Ranges()) {
            if (!ranges.empty())
                ranges += ',';
            ranges += Hex(lo);
            // A single code point is written without a dash, so 0x41 alone becomes "41".
            if (hi != lo)
                ranges += '-' + Hex(hi);
        }
        text += "face\t" + face.file + '\t' + std::to_string(face.index) + '\t' + face.family + '\t' +
                (face.bold ? "1" : "0") + '\t' + std::to_string(face.size) + '\t' +
                std::to_string(face.modifiedNs) + '\t' + ranges + '\n';
    }
    for (const auto& [key, face] : choices.families)
        text += "family\t" + key.first + '\t' + (key.second ? "1" : "0") + '\t' + FaceField(face) + '\n';
    for (const auto& [cp, face] : choices.fallbacks)
        text += "fallback\t" + Hex(cp) + '\t' + FaceField(face) + '\n';
    return text;
}

// Gathers the environment settings and the state of the configuration, cache and font folders into
// one text and hashes it. Equal stamps on two starts mean that nothing looked at here appears to
// have changed. ParseFontChoices takes a stamp only as 16 lower-case hex digits, so the hash must
// keep that form.
std::string FontConfigStamp() {
    auto env = [](const char* name) {
        const char* v = std::getenv(name);
        return std::string(v ? v : "");
    };
    std::string home = env("HOME");
    // A variable set to nothing counts as unset. With HOME=/home/u and no XDG_CONFIG_HOME, this is
    // /home/u/.config.
    std::string config = env("XDG_CONFIG_HOME").empty() ? home + "/.config" : env("XDG_CONFIG_HOME");
    std::string cache = env("XDG_CACHE_HOME").empty() ? home + "/.cache" : env("XDG_CACHE_HOME");
    std::string data = env("XDG_DATA_HOME").empty() ? home + "/.local/share" : env("XDG_DATA_HOME");
    std::string mainFile = env("FONTCONFIG_FILE").empty() ? "/etc/fonts/fonts.conf" : env("FONTCONFIG_FILE");
    // The configuration, its folders of snippets (a snippet added, removed or replaced by a package
    // changes its folder), the caches fc-cache rewrites when fonts are installed, and the usual
    // font folders.
    std::vector<std::string> paths = {mainFile,
                                      "/etc/fonts/conf.d",
                                      "/usr/share/fontconfig/conf.avail",
                                      config + "/fontconfig/fonts.conf",
                                      config + "/fontconfig/conf.d",
                                      home + "/.fonts.conf",
                                      home + "/.fonts.conf.d",
                                      "/var/cache/fontconfig",
                                      cache + "/fontconfig",
                                      "/usr/share/fonts",
                                      "/usr/local/share/fonts",
                                      data + "/fonts",
                                      home + "/.fonts"};
    if (!env("FONTCONFIG_PATH").empty())
        paths.push_back(env("FONTCONFIG_PATH"));
    std::string seen =
        env("FONTCONFIG_FILE") + '\n' + env("FONTCONFIG_PATH") + '\n' + env("FONTCONFIG_SYSROOT");
    for (const std::string& path : paths) {
        struct stat st {};
        // The path goes in even when stat fails, so a file that appears or disappears later
        // changes the text. Size, time to the nanosecond and inode follow for one that exists; the
        // inode shows a replacement that kept the same size and time.
        seen += '\n' + path;
        if (::stat(path.c_str(), &st) == 0)
            seen += ' ' + std::to_string(st.st_size) + ' ' + std::to_string(st.st_mtim.tv_sec) + '.' +
                    std::to_string(st.st_mtim.tv_nsec) + ' ' + std::to_string(st.st_ino);
    }
    return HashHex(seen);
}

std::string FontChoicesPath(const std::string& dataDir) {
    // Without a data folder the path is empty, which LoadFontChoices takes as nothing remembered.
    return dataDir.empty() ? "" : engine::DataFiles::Join(dataDir, "font-choices.txt");
}

// Returns the remembered choices only if the file parses, its stamp equals `stamp` and each face
// file still has its recorded size and time; otherwise returns empty choices. A malformed or
// oversized file is set aside, while a merely outdated one is left in place and noted in the log.
FontChoices LoadFontChoices(const std::string& path, const std::string& stamp) {
    std::error_code ec;
    if (path.empty() || !std::filesystem::exists(path, ec))
        return {};
    // The size is tested before reading, so an oversized file is not loaded just to be refused.
    if (engine::DataFiles::SizeOf(path) > Limits::kMaxBytes) {
        engine::DataFiles::SetAside(path, "the remembered font choices");
        return {};
    }
    std::optional<std::string> text = engine::DataFiles::ReadSmall(path, Limits::kMaxBytes);
    FontChoices choices;
    std::string why;
    if (!text || !ParseFontChoices(*text, choices, why)) {
        // One line says what was wrong and where the file went; fontconfig then chooses afresh.
        engine::DataFiles::SetAside(path, "the remembered font choices" + (text ? " (" + why + ")" : ""));
        return {};
    }
    std::string changed;
    if (choices.configStamp != stamp)
        changed = "the fontconfig configuration or the installed fonts";
    for (const RememberedFace& face : choices.faces) {
        std::int64_t size = 0, modified = 0;
        // Once a reason is found, the remaining files are not examined, so the log names the first
        // change only.
        if (changed.empty() &&
            (!FileStamp(face.file, size, modified) || size != face.size || modified != face.modifiedNs))
            changed = face.file;
    }
    if (!changed.empty()) {
        engine::Log::Info("Font choices " + path + " no longer hold (" + changed +
                          " changed); fontconfig chooses again");
        return {};
    }
    return choices;
}

// Parses its own output before writing, so the limits and name rules live in one place and a file
// that the next start would refuse is not written. The parsed copy serves only as this test.
// Returns true only once the file has been written.
bool SaveFontChoices(const std::string& path, const FontChoices& choices) {
    std::string text = FormatFontChoices(choices);
    FontChoices check;
    std::string why;
    // Choices that would not read back (a face file named in an unusual way, a count beyond the
    // limits) are not remembered: the next start asks fontconfig again.
    if (!ParseFontChoices(text, check, why)) {
        engine::Log::Info("Font choices are not remembered (" + why + ")");
        return false;
    }
    if (!engine::DataFiles::WriteAtomically(path, text)) {
        engine::Log::Warning("Font choices " + path + " could not be written");
        return false;
    }
    return true;
}

}  // namespace backend
