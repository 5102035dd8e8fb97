// First-frame labels kept drawn in the data folder: the header, the files.
#include "backend/sdl/LabelCache.h"

#include <SDL_ttf.h>

#include <climits>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <filesystem>

#include "backend/sdl/RecordFields.h"
#include "engine/platform/Log.h"
#include "engine/storage/BoundedInput.h"
#include "engine/storage/DataFiles.h"

namespace backend {
namespace {

using Limits = LabelCacheLimits;
// ParseLabelHeader compares this whole, so a change to the file layout needs a change here: files
// carrying the old text then fail to parse and LoadCachedLabel sets them aside.
constexpr std::string_view kMagic = "faceoff-label 1";

std::size_t PixelBytes(const CachedLabelHeader& h) {
    // Widened before multiplying. The sides must not be negative, as the conversion would turn
    // them into huge sizes; ParseLabelHeader checks their range before it calls this.
    return std::size_t(h.width) * std::size_t(h.height) * 4;
}

bool HexStamp(const std::string& s) {
    return s.size() == 16 && s.find_first_not_of("0123456789abcdef") == std::string::npos;
}

/// The scale kept as its float's bits in hex, which read back exactly on every platform: a finite
/// number above 0 and at most `highest`.
bool FieldScale(const std::string& field, float highest, float& out) {
    std::uint32_t bits = 0;
    if (field.size() != 8 || !FieldNumber<std::uint32_t>(field, 0, UINT32_MAX, bits, 16))
        return false;
    float value = 0;
    std::memcpy(&value, &bits, sizeof value);
    // The finite test is needed for NaN, which would slip through both comparisons because each is
    // false for it.
    if (!std::isfinite(value) || value <= 0 || value > highest)
        return false;
    out = value;
    return true;
}

std::string ScaleText(float value) {
    static const char kDigits[] = "0123456789abcdef";
    std::uint32_t bits = 0;
    std::memcpy(&bits, &value, sizeof bits);
    std::string hex(8, '0');
    // Fills from the right, taking the lowest four bits each time, and keeps leading zeros because
    // FieldScale demands eight digits. For 1.0f the bits are 0x3F800000, giving "3f800000".
    for (int i = 7; i >= 0; --i, bits >>= 4)
        hex[static_cast<std::size_t>(i)] = kDigits[bits & 15];
    return hex;
}

}  // namespace

bool ParseLabelHeader(std::string_view bytes, CachedLabelHeader& out, std::size_t& keyAt, std::string& why) {
    out = {};
    std::vector<std::string> f;
    std::size_t after = 0;
    if (!HeaderFields(bytes, Limits::kMaxHeader, f, after, why))
        return false;
    // Parsed into a local, so a refused header leaves `out` at its defaults and `keyAt` untouched.
    CachedLabelHeader h;
    // The count is tested first, since the rest of the chain indexes f[0] to f[6].
    bool ok = f.size() == 7 && f[0] == kMagic && HexStamp(f[1]) &&
              FieldNumber<std::size_t>(f[2], 1, Limits::kMaxKey, h.keyBytes) &&
              FieldNumber(f[3], 0, Limits::kMaxSide, h.width) &&
              FieldNumber(f[4], 0, Limits::kMaxSide, h.height) &&
              FieldNumber(f[5], 0, Limits::kMaxPad, h.pad) &&
              FieldScale(f[6], Limits::kMaxPixelsPerUnit, h.pixelsPerUnit);
    if (!ok) {
        why = "not a kept label's header";
        return false;
    }
    // Both sides are zero or neither is. The side limit alone is not enough: 4096 × 4096 × 4 is
    // 67,108,864 bytes, over the 16,777,216 allowed, while 2048 × 2048 × 4 meets it exactly.
    if ((h.width == 0) != (h.height == 0) || PixelBytes(h) > Limits::kMaxPixelBytes) {
        why = "pixels of no label's size";
        return false;
    }
    h.stamp = f[1];
    out = std::move(h);
    keyAt = after;
    return true;
}

std::string FormatLabelHeader(const CachedLabelHeader& h) {
    return HeaderLine(kMagic, {h.stamp, std::to_string(h.keyBytes), std::to_string(h.width),
                               std::to_string(h.height), std::to_string(h.pad), ScaleText(h.pixelsPerUnit)});
}

std::string LabelCacheStamp(const std::string& fontsIdentity) {
    std::string identity = fontsIdentity;
    // Asks for the version of the library actually loaded, not of the headers compiled against, so
    // an upgrade of the shared library changes the stamp.
    const SDL_version* ttf = TTF_Linked_Version();
    int freetype[3] = {}, harfbuzz[3] = {};
    TTF_GetFreeTypeVersion(&freetype[0], &freetype[1], &freetype[2]);
    TTF_GetHarfBuzzVersion(&harfbuzz[0], &harfbuzz[1], &harfbuzz[2]);
    // The tabs keep neighbouring numbers apart: without them 2, 15 and 21, 5 would hash alike.
    for (int v : {int(ttf->major), int(ttf->minor), int(ttf->patch), freetype[0], freetype[1], freetype[2],
                  harfbuzz[0], harfbuzz[1], harfbuzz[2]})
        identity += '\t' + std::to_string(v);
    // The game's own layout code: a new build lays its labels out afresh.
    std::int64_t size = 0, modified = 0;
    FileStamp("/proc/self/exe", size, modified);
    identity += '\t' + std::to_string(size) + '\t' + std::to_string(modified);
    return HashHex(identity);
}

// The stamp is not part of the name, so a label drawn again under a new stamp replaces its old
// copy instead of adding a file.
std::string CachedLabelPath(const std::string& cacheDir, const std::string& key) {
    return engine::DataFiles::Join(cacheDir, HashHex(key) + ".rgba");
}

bool LoadCachedLabel(const std::string& cacheDir, const std::string& stamp, const std::string& key,
                     DrawnLabel& out) {
    if (cacheDir.empty() || key.empty() || key.size() > Limits::kMaxKey)
        return false;
    std::string path = CachedLabelPath(cacheDir, key), bytes, error;
    engine::ReadStatus status = engine::ReadFileBounded(
        path, Limits::kMaxHeader + Limits::kMaxKey + Limits::kMaxPixelBytes, bytes, error);
    // With nothing readable there is nothing to set aside. A file that is too large carries on and
    // is set aside below.
    if (status == engine::ReadStatus::Missing || status == engine::ReadStatus::Unreadable)
        return false;
    CachedLabelHeader h;
    std::size_t keyAt = 0;
    std::string why = status == engine::ReadStatus::TooLarge ? "larger than any kept label" : "";
    bool valid = status == engine::ReadStatus::Ok && ParseLabelHeader(bytes, h, keyAt, why);
    // The size must match exactly, which also keeps the key and pixel reads below within the
    // buffer. With the key at 70, 40 key bytes and 10 × 5 pixels, the file must be 70 + 40 + 200 =
    // 310 bytes.
    if (valid && bytes.size() != keyAt + h.keyBytes + PixelBytes(h)) {
        valid = false;
        why = "pixels missing or left over";
    }
    if (!valid) {
        engine::DataFiles::SetAside(path, "a kept label (" + why + ")");
        return false;
    }
    // Another label whose key has the same hash, or one drawn with other fonts: laid out again.
    if (h.stamp != stamp || std::string_view(bytes).substr(keyAt, h.keyBytes) != key)
        return false;
    const char* pixels = bytes.data() + keyAt + h.keyBytes;
    out.rgba.assign(pixels, pixels + PixelBytes(h));
    out.width = h.width;
    out.height = h.height;
    out.pad = h.pad;
    out.pixelsPerUnit = h.pixelsPerUnit;
    return true;
}

void LimitLabelCache(const std::string& cacheDir) {
    std::error_code ec;
    std::size_t files = 0;
    // The error_code forms keep a missing folder from throwing: the loop does not run, the count
    // stays 0 and the function returns. Every directory entry counts, whatever its name, and
    // counting stops at 2049.
    for (auto it = std::filesystem::directory_iterator(cacheDir, ec);
         !ec && it != std::filesystem::directory_iterator(); it.increment(ec))
        if (++files > Limits::kMaxFiles)
            break;
    if (files <= Limits::kMaxFiles)
        return;
    engine::Log::Info("Kept labels in " + cacheDir + " emptied: more than " +
                      std::to_string(Limits::kMaxFiles) + " files");
    // This removes the folder itself along with its contents; a failure lands in `ec` and is not
    // reported.
    std::filesystem::remove_all(cacheDir, ec);
}

void StoreCachedLabel(const std::string& cacheDir, const std::string& stamp, const std::string& key,
                      const DrawnLabel& label) {
    if (cacheDir.empty())
        return;
    CachedLabelHeader h{stamp, key.size(), label.width, label.height, label.pad, label.pixelsPerUnit};
    std::string header = FormatLabelHeader(h);
    CachedLabelHeader check;
    std::size_t keyAt = 0;
    std::string why;
    // Running the reader over the new header applies the loading limits without a second list of
    // them. An empty key, one over 16 KiB or a side over 4096 is turned away here, before any file
    // is touched.
    if (label.rgba.size() != PixelBytes(h) || !ParseLabelHeader(header, check, keyAt, why) || check != h)
        return;  // too large, or a scale that would not read back the same: laid out each time
    std::string path = CachedLabelPath(cacheDir, key);
    // These are views, so the pixels need not be copied into one joined buffer, and `header`,
    // `key` and `label` must outlive the write. The order is the one LoadCachedLabel expects:
    // header, key, pixels.
    const std::string_view pieces[] = {
        header, key, {reinterpret_cast<const char*>(label.rgba.data()), label.rgba.size()}};
    // A cache, so no sync: a torn file does not read back and is set aside at the next start.
    if (!engine::DataFiles::ReplaceCacheInPieces(path, pieces))
        engine::Log::Warning("Kept label " + path + " could not be written");
}

}  // namespace backend
