// The PNG reader behind every picture the game loads from a file. Pictures
// larger than 2048 x 2048 are only opened, not decoded, to keep each run fast;
// the reader's own limit is checked before any pixel memory is taken.
// Links: faceoff_sdl
// Seeds: generated/pictures
#include <unistd.h>

#include <cstdio>
#include <vector>

#include "backend/sdl/PngFile.h"
#include "support/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::Quiet();
    // The reader takes a path, so each input goes through one file of this process.
    static const std::string path = "/tmp/faceoff-fuzz-png-" + std::to_string(::getpid()) + ".png";
    if (FILE* f = std::fopen(path.c_str(), "wb")) {
        std::fwrite(data, 1, size, f);
        std::fclose(f);
    } else {
        return 0;
    }
    backend::PngReader reader;
    std::string error;
    if (!reader.Open(path, error))
        return 0;
    int w = reader.Width(), h = reader.Height();
    fuzz::Check(w > 0 && h > 0 && w <= backend::kMaxPngSide && h <= backend::kMaxPngSide,
                "an opened picture has a sane size");
    if (static_cast<long>(w) * h > 2048L * 2048L)
        return 0;
    std::vector<std::uint8_t> pixels(static_cast<std::size_t>(w) * h * 4);
    reader.Read(pixels.data(), w * 4, error);
    return 0;
}
