// The faces fontconfig chose at an earlier start, kept in the data folder so
// that a warm start finds its fonts without starting fontconfig at all (its
// configuration parse and cache loading cost more CPU than anything else in
// the text's start). The file remembers each chosen face (file, index, family,
// the characters it covers) and which face answered each family asked for and
// each character that needed a fallback. It holds only while nothing that
// decided those answers changed: every face file keeps its size and
// modification time, and the fontconfig configuration, its caches and the font
// folders keep theirs (`FontConfigStamp`). The file is read as hostile: it is
// bounded in size and in every count, a face it names must be an absolute
// path to a font file that is there as remembered, and a file that does not
// parse is set aside (engine::DataFiles) so that fontconfig answers afresh.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace backend {

/// Sorted, separate, inclusive ranges of code points.
class CharacterRanges {
public:
    using Range = std::pair<char32_t, char32_t>;
    CharacterRanges() = default;
    /// Ranges in increasing order, each at least one code point after the last; false otherwise.
    static bool FromSorted(std::vector<Range> ranges, CharacterRanges& out);
    /// Adds a code point at or after the last one added.
    void Append(char32_t cp);
    bool Covers(char32_t cp) const;
    const std::vector<Range>& Ranges() const { return ranges; }
    bool operator==(const CharacterRanges&) const = default;

private:
    std::vector<Range> ranges;
};

struct RememberedFace {
    std::string file;
    int index = 0;
    std::string family;
    bool bold = false;
    std::int64_t size = 0;
    std::int64_t modifiedNs = 0;
    CharacterRanges coverage;
    bool operator==(const RememberedFace&) const = default;
};

struct FontChoices {
    static constexpr int kNone = -1;  // asked, and fontconfig had nothing to give
    std::string configStamp;
    std::vector<RememberedFace> faces;
    std::map<std::pair<std::string, bool>, int> families;  // (family, bold) -> face, or kNone
    std::map<char32_t, int> fallbacks;                     // code point -> face, or kNone
    bool operator==(const FontChoices&) const = default;
};

struct FontChoiceLimits {
    static constexpr std::size_t kMaxBytes = 1024 * 1024;
    static constexpr std::size_t kMaxFaces = 64;
    static constexpr std::size_t kMaxFamilies = 128;
    static constexpr std::size_t kMaxFallbacks = 2048;
    static constexpr std::size_t kMaxRanges = 16384;  // of one face
    static constexpr std::size_t kMaxPath = 1024;
    static constexpr std::size_t kMaxFamily = 64;
    static constexpr int kMaxIndex = 255;
};

/// The choices in `text`; false with `why` when it is not a choice file within the limits.
bool ParseFontChoices(const std::string& text, FontChoices& out, std::string& why);
/// The text ParseFontChoices reads back; what is beyond the limits is left out.
std::string FormatFontChoices(const FontChoices& choices);

/// What decides fontconfig's answers, as this process sees it: the sizes and modification times
/// of its configuration files and folders, its cache folders and the font folders, and the
/// environment variables that move them.
std::string FontConfigStamp();

/// The choices file in a data folder ("" without one).
std::string FontChoicesPath(const std::string& dataDir);
/// The remembered choices, when they parse and still hold for `stamp` and the face files on
/// disk; empty otherwise. A file that does not parse is set aside; a stale one is only logged.
FontChoices LoadFontChoices(const std::string& path, const std::string& stamp);
/// Writes the choices (atomically); false, logged, when it cannot.
bool SaveFontChoices(const std::string& path, const FontChoices& choices);

}  // namespace backend
