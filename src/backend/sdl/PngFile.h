// Reading and writing the game's pictures and screenshots as PNG files
// (straight-alpha RGBA, 8 bits a channel) with libpng, which the font stack
// loads anyway. Reading checks the size before any pixels are decoded, so a
// damaged or hostile file costs a log line, never a huge allocation.
#pragma once

#include <cstdint>
#include <string>

namespace backend {

/// Largest picture side read from a file, in pixels.
inline constexpr int kMaxPngSide = 8192;

class PngReader {
public:
    PngReader();
    ~PngReader();
    PngReader(const PngReader&) = delete;
    PngReader& operator=(const PngReader&) = delete;

    /// Reads the header of `file`; false (and `error`) when it is no usable PNG.
    bool Open(const std::string& file, std::string& error);
    int Width() const;
    int Height() const;
    /// Decodes into Height() rows of Width() RGBA pixels, `stride` bytes apart.
    bool Read(std::uint8_t* pixels, int stride, std::string& error);

private:
    struct State;
    State* state;
};

/// Writes `height` rows of `width` RGBA pixels, `stride` bytes apart, to `file`.
bool WritePng(const std::string& file, const std::uint8_t* pixels, int width, int height, int stride,
              std::string& error);

}  // namespace backend
