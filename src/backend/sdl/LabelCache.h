// The labels of a scene's first frame, kept drawn in the data folder: opening
// the faces of every script a screen shows (the CJK one above all), shaping and
// rendering their glyphs was the largest part of a first frame's CPU and
// memory that the game itself spends, and reading the finished pixels back
// costs a copy. One file a label under `label-cache/`, named by a hash of the
// label's key (its text, font, pixel size, width, alignment and colours): a
// header line (the fonts' stamp, the key's length, the pixels' size, pad and
// scale, this as its float's bits), the key itself and the RGBA rows. A copy holds only while the stamp
// is the same (LabelCacheStamp: the fonts chosen and their files, fontconfig's
// configuration, the text libraries and the game's own binary); otherwise the
// label is laid out and written again. The file is read as hostile: bounded,
// the header checked, the key compared in full, the pixels exactly what the
// header announces, and a file that is not a kept label set aside and
// replaced (engine::DataFiles, which any layout thread may use).
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace backend {

/// A laid-out label before it becomes a texture: straight-alpha RGBA rows, empty when there is
/// nothing to draw.
struct DrawnLabel {
    std::vector<std::uint8_t> rgba;
    int width = 0, height = 0;
    float pixelsPerUnit = 1;
    int pad = 0;
    bool operator==(const DrawnLabel&) const = default;
};

struct CachedLabelHeader {
    std::string stamp;  // LabelCacheStamp of the start that wrote it
    std::size_t keyBytes = 0;
    int width = 0, height = 0;  // 0 x 0: nothing to draw
    int pad = 0;
    float pixelsPerUnit = 1;
    bool operator==(const CachedLabelHeader&) const = default;
};

struct LabelCacheLimits {
    static constexpr std::size_t kMaxHeader = 256;
    static constexpr std::size_t kMaxKey = 16 * 1024;
    static constexpr int kMaxSide = 4096;  // the largest label texture
    static constexpr int kMaxPad = 256;
    static constexpr float kMaxPixelsPerUnit = 100000;
    static constexpr std::size_t kMaxPixelBytes = 16u << 20;  // larger labels are laid out each time
    // Each window size and language keeps its own labels: past this many files they all go.
    static constexpr std::size_t kMaxFiles = 2048;
};

/// The header at the start of `bytes`, and where the key starts; false with `why` when it is not a
/// kept label's header within the limits.
bool ParseLabelHeader(std::string_view bytes, CachedLabelHeader& out, std::size_t& keyAt, std::string& why);
/// The header line ParseLabelHeader reads back.
std::string FormatLabelHeader(const CachedLabelHeader& header);

/// What a label's pixels depend on beyond its key, as 16 hex digits: `fontsIdentity` (the faces
/// the font library starts with, FontLibrary::Identity), the text libraries' versions and the
/// size and modification time of the running binary.
std::string LabelCacheStamp(const std::string& fontsIdentity);

/// Where the pixels of the label with `key` are kept in `cacheDir`.
std::string CachedLabelPath(const std::string& cacheDir, const std::string& key);
/// The label kept for `key` under `stamp`; false when the cache has no such copy (a file there
/// that is not a kept label is set aside).
bool LoadCachedLabel(const std::string& cacheDir, const std::string& stamp, const std::string& key,
                     DrawnLabel& out);
/// Empties `cacheDir` when it holds more than LabelCacheLimits::kMaxFiles files, so that the
/// labels of window sizes and languages long gone do not fill the data folder.
void LimitLabelCache(const std::string& cacheDir);
/// Keeps `label` for `key` under `stamp` for the next start.
void StoreCachedLabel(const std::string& cacheDir, const std::string& stamp, const std::string& key,
                      const DrawnLabel& label);

}  // namespace backend
