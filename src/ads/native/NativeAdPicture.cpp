// PNG framing by hand: signature, IHDR, one IDAT of stored deflate blocks in
// a zlib wrapper, IEND; each chunk with its CRC-32, the zlib stream with its
// Adler-32. Reading checks the signature and the IHDR chunk only.
#include "ads/native/NativeAdPicture.h"

#include <array>
#include <vector>

#include "engine/storage/DataFiles.h"

namespace ads {
namespace {
const std::string kSignature = "\x89PNG\r\n\x1a\n";
/// The signature and the whole IHDR chunk up to its compression byte (width and height included).
constexpr std::size_t kPngHeaderBytes = 33;

// Table-driven CRC-32 in the bit-reflected form. The value is inverted on entry and on exit, so
// the default 0 starts from all ones, and an earlier result can be passed in to continue over more
// data.
std::uint32_t Crc32(const std::uint8_t* data, std::size_t size, std::uint32_t crc = 0) {
    static const auto table = [] {
        std::array<std::uint32_t, 256> t{};
        for (std::uint32_t n = 0; n < 256; ++n) {
            // Each entry is the effect of one byte value after eight single-bit steps, which lets
            // the loop below take a whole byte at a time.
            std::uint32_t c = n;
            for (int k = 0; k < 8; ++k)
                c = (c & 1) ? 0xedb88320u ^ (c >> 1) : c >> 1;
            t[n] = c;
        }
        return t;
    }();
    crc = ~crc;
    for (std::size_t i = 0; i < size; ++i)
        crc = table[(crc ^ data[i]) & 0xff] ^ (crc >> 8);
    return ~crc;
}

// Most significant byte first, as PNG stores its numbers. A pixel 0xRRGGBBAA therefore comes out
// as the bytes R, G, B, A.
void Put32(std::vector<std::uint8_t>& out, std::uint32_t v) {
    for (int shift = 24; shift >= 0; shift -= 8)
        out.push_back(static_cast<std::uint8_t>(v >> shift));
}

// The length counts the data alone, while the CRC covers type and data; that is why start is taken
// after the length is written. The type must have four characters.
void Chunk(std::vector<std::uint8_t>& out, const char* type, const std::vector<std::uint8_t>& data) {
    Put32(out, static_cast<std::uint32_t>(data.size()));
    std::size_t start = out.size();
    out.insert(out.end(), type, type + 4);
    out.insert(out.end(), data.begin(), data.end());
    Put32(out, Crc32(out.data() + start, out.size() - start));
}

// Each byte goes through uint8_t first, because a signed char such as 0xff would spread its sign
// into the higher bytes. The caller must make sure that four bytes exist from `at` on.
std::uint32_t Read32(const std::string& b, std::size_t at) {
    return (std::uint32_t(std::uint8_t(b[at])) << 24) | (std::uint32_t(std::uint8_t(b[at + 1])) << 16) |
           (std::uint32_t(std::uint8_t(b[at + 2])) << 8) | std::uint32_t(std::uint8_t(b[at + 3]));
}
}  // namespace

bool WriteNativeAdPng(const std::string& file, int width, int height,
                      const std::function<std::uint32_t(int x, int y)>& pixel) {
    if (width <= 0 || height <= 0 || width > kMaxNativePictureSide || height > kMaxNativePictureSide)
        return false;
    // Raw scanlines, each led by filter type 0.
    std::vector<std::uint8_t> raw;
    raw.reserve(static_cast<std::size_t>(height) * (width * 4 + 1));
    for (int y = 0; y < height; ++y) {
        raw.push_back(0);
        for (int x = 0; x < width; ++x)
            Put32(raw, pixel(x, y));
    }
    std::vector<std::uint8_t> z = {0x78, 0x01};
    std::uint32_t a = 1, b = 0;
    for (std::uint8_t v : raw) {
        a = (a + v) % 65521;
        b = (b + a) % 65521;
    }
    for (std::size_t at = 0; at < raw.size() || raw.empty(); at += 65535) {
        std::size_t len = std::min<std::size_t>(65535, raw.size() - at);
        z.push_back(at + len >= raw.size() ? 1 : 0);
        z.push_back(static_cast<std::uint8_t>(len & 0xff));
        z.push_back(static_cast<std::uint8_t>(len >> 8));
        z.push_back(static_cast<std::uint8_t>(~len & 0xff));
        z.push_back(static_cast<std::uint8_t>((~len >> 8) & 0xff));
        z.insert(z.end(), raw.begin() + static_cast<std::ptrdiff_t>(at),
                 raw.begin() + static_cast<std::ptrdiff_t>(at + len));
        if (raw.empty())
            break;
    }
    Put32(z, (b << 16) | a);

    std::vector<std::uint8_t> png(kSignature.begin(), kSignature.end());
    std::vector<std::uint8_t> ihdr;
    Put32(ihdr, static_cast<std::uint32_t>(width));
    Put32(ihdr, static_cast<std::uint32_t>(height));
    ihdr.insert(ihdr.end(), {8, 6, 0, 0, 0});  // 8-bit RGBA, deflate, no filter set, no interlace
    Chunk(png, "IHDR", ihdr);
    Chunk(png, "IDAT", z);
    Chunk(png, "IEND", {});
    // The source draws the pictures again for its next ad, so they need not wait for the disk;
    // the rename means the screen never reads one half written.
    return engine::DataFiles::ReplaceCache(file, std::string(png.begin(), png.end()));
}

std::optional<NativeAdTexture> ParseNativeAdPictureHeader(const std::string& bytes, std::string& error) {
    if (bytes.size() < kPngHeaderBytes || bytes.compare(0, 8, kSignature) != 0 ||
        bytes.compare(12, 4, "IHDR") != 0 || Read32(bytes, 8) != 13) {
        error = "not a PNG picture";
        return std::nullopt;
    }
    std::uint32_t w = Read32(bytes, 16), h = Read32(bytes, 20);
    if (w == 0 || h == 0 || w > kMaxNativePictureSide || h > kMaxNativePictureSide) {
        error = "picture size " + std::to_string(w) + " x " + std::to_string(h) + " is out of range";
        return std::nullopt;
    }
    NativeAdTexture t;
    t.width = static_cast<int>(w);
    t.height = static_cast<int>(h);
    return t;
}

std::optional<NativeAdTexture> ReadNativeAdPicture(const std::string& file, std::string& error) {
    // Only the signature and the size chunk are read, whatever the file holds after them.
    auto head = engine::DataFiles::ReadHead(file, kPngHeaderBytes);
    if (!head) {
        error = "file is missing";
        return std::nullopt;
    }
    auto t = ParseNativeAdPictureHeader(*head, error);
    if (t)
        t->path = file;
    return t;
}

}  // namespace ads
