// The first frame's font record that a start reads back from the data folder.
// Links: faceoff_sdl
// Seeds: tests/fuzz/seeds/FontRecord
#include "backend/sdl/FontRecord.h"
#include "support/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::Quiet();
    std::vector<backend::FontUse> uses, again;
    std::string why;
    if (!backend::ParseFontRecord(fuzz::Text(data, size), uses, why)) {
        fuzz::Check(uses.empty() && !why.empty(), "a refused record gives nothing and a reason");
        return 0;
    }
    for (const backend::FontUse& u : uses)
        fuzz::Check(u.pointSize >= 1 && u.pointSize <= backend::FontRecordLimits::kMaxPointSize &&
                        u.family.find('/') == std::string::npos,
                    "a read record holds bounded sizes and no paths");
    // What was read is written back as a record that reads the same.
    fuzz::Check(backend::ParseFontRecord(backend::FormatFontRecord(uses), again, why) && again == uses,
                "a record reads back the same after writing");
    return 0;
}
