// The header of a decoded picture a start reads back from the data folder.
// Links: faceoff_sdl
// Seeds: tests/fuzz/seeds/PictureCache
#include "backend/sdl/PictureCache.h"
#include "support/FuzzSupport.h"

// Parses arbitrary bytes as a picture header, which must be refused with a reason or describe a
// kept rectangle inside the picture. An accepted header must also survive formatting and a second
// parse.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::Quiet();
    std::string bytes = fuzz::Text(data, size);
    backend::CachedPictureHeader h, again;
    std::size_t at = 0, againAt = 0;
    std::string why;
    if (!backend::ParsePictureHeader(bytes, h, at, why)) {
        fuzz::Check(!why.empty(), "a refused header gives a reason");
        return 0;
    }
    using Limits = backend::PictureCacheLimits;
    fuzz::Check(at <= bytes.size() && at <= Limits::kMaxHeader, "the pixels start within the header's bound");
    // In a picture 100 wide with left at 30, keptW may be at most 70. The byte bound counts four
    // bytes for each kept pixel, not for the whole picture.
    fuzz::Check(h.left + h.keptW <= h.width && h.top + h.keptH <= h.height &&
                    std::size_t(h.keptW) * std::size_t(h.keptH) * 4 <= Limits::kMaxPixelBytes,
                "the kept part lies inside a bounded picture");
    std::string line = backend::FormatPictureHeader(h);
    fuzz::Check(
        backend::ParsePictureHeader(line, again, againAt, why) && again == h && againAt == line.size(),
        "a header reads back the same after writing");
    return 0;
}
