// The header of a kept first-frame label a start reads back from the data folder.
// Links: faceoff_sdl
// Seeds: tests/fuzz/seeds/LabelCache
#include "backend/sdl/LabelCache.h"
#include "support/FuzzSupport.h"

// Parses arbitrary bytes as a label header, which must be refused with a reason or yield bounded
// sizes. An accepted header is then formatted and parsed again, and must come back equal.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::Quiet();
    std::string bytes = fuzz::Text(data, size);
    backend::CachedLabelHeader h, again;
    std::size_t at = 0, againAt = 0;
    std::string why;
    if (!backend::ParseLabelHeader(bytes, h, at, why)) {
        fuzz::Check(!why.empty(), "a refused header gives a reason");
        return 0;
    }
    using Limits = backend::LabelCacheLimits;
    fuzz::Check(at <= bytes.size() && at <= Limits::kMaxHeader, "the key starts within the header's bound");
    fuzz::Check(h.keyBytes >= 1 && h.keyBytes <= Limits::kMaxKey, "the key's length is bounded");
    // Width and height are zero together or not at all: 0 x 0 passes, 0 x 5 fails. Widening before
    // multiplying keeps a large product from overflowing int.
    fuzz::Check((h.width == 0) == (h.height == 0) &&
                    std::size_t(h.width) * std::size_t(h.height) * 4 <= Limits::kMaxPixelBytes,
                "the pixels are a bounded label's");
    fuzz::Check(h.pixelsPerUnit > 0 && h.pixelsPerUnit <= Limits::kMaxPixelsPerUnit, "the scale is bounded");
    std::string line = backend::FormatLabelHeader(h);
    // The formatted line has nothing after it, so parsing must end exactly at its length.
    fuzz::Check(backend::ParseLabelHeader(line, again, againAt, why) && again == h && againAt == line.size(),
                "a header reads back the same after writing");
    return 0;
}
