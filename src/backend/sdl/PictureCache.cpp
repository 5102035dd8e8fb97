// Decoded first-frame pictures in the data folder: the header, the files.
#include "backend/sdl/PictureCache.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <vector>

#include "backend/sdl/RecordFields.h"
#include "engine/platform/Log.h"
#include "engine/storage/DataFiles.h"

namespace backend {
namespace {

using Limits = PictureCacheLimits;
// Keeps each picture as one file, a tab-separated header line followed by 4-byte pixels in rows
// without padding. Storing stamps the source, formats the header and parses it back before
// writing, so the parser's rules bind both directions. Loading parses the header, checks the
// file's length against it, compares the source's path and stamp, and only then reads pixels. A
// malformed file is set aside, while one that is merely out of date stays until a later store
// replaces it.
constexpr std::string_view kMagic = "faceoff-picture 1";

// A tab or line break in a path would split the header, so control bytes are refused. The cast
// matters where char is signed: a UTF-8 byte such as 0xC3 would be negative there and count as
// below 0x20.
bool Printable(const std::string& s) {
    return !s.empty() && std::none_of(s.begin(), s.end(), [](char c) {
        auto u = static_cast<unsigned char>(c);
        return u < 0x20 || u == 0x7F;
    });
}

// The exact byte count after the header, with no row padding. 8192 x 1024 gives 33554432, just
// within kMaxPixelBytes, so a picture can pass both side limits and still be too large.
std::size_t PixelBytes(const CachedPictureHeader& h) {
    return std::size_t(h.keptW) * std::size_t(h.keptH) * 4;
}

/// Reads exactly `size` bytes at `offset`; false on a short or failed read.
bool ReadAt(int fd, void* into, std::size_t size, off_t offset) {
    auto* at = static_cast<char*>(into);
    while (size > 0) {
        ssize_t n = ::pread(fd, at, size, offset);
        if (n <= 0) {
            // An interrupted call moved nothing, so the same offset is tried again; zero means the
            // file ended early and fails.
            if (n < 0 && errno == EINTR)
                continue;
            return false;
        }
        // pread may deliver less than asked, so all three positions advance together and the loop
        // asks for the rest.
        at += n;
        size -= static_cast<std::size_t>(n);
        offset += n;
    }
    return true;
}

}  // namespace

bool ParsePictureHeader(std::string_view bytes, CachedPictureHeader& out, std::size_t& pixelsAt,
                        std::string& why) {
    out = {};
    std::vector<std::string> f;
    std::size_t after = 0;
    if (!HeaderFields(bytes, Limits::kMaxHeader, f, after, why))
        return false;
    CachedPictureHeader h;
    // The field count is tested first because the later terms index up to f[9]. Whole sides start
    // at 1, which lets LoadCachedPicture divide by them; the time may be negative, for files dated
    // before 1970.
    bool ok =
        f.size() == 10 && f[0] == kMagic && Printable(f[1]) &&
        FieldNumber<std::int64_t>(f[2], 0, INT64_MAX, h.size) &&
        FieldNumber<std::int64_t>(f[3], INT64_MIN, INT64_MAX, h.modifiedNs) &&
        FieldNumber(f[4], 1, Limits::kMaxSide, h.width) && FieldNumber(f[5], 1, Limits::kMaxSide, h.height) &&
        FieldNumber(f[6], 0, Limits::kMaxSide, h.left) && FieldNumber(f[7], 0, Limits::kMaxSide, h.top) &&
        FieldNumber(f[8], 0, Limits::kMaxSide, h.keptW) && FieldNumber(f[9], 0, Limits::kMaxSide, h.keptH);
    if (!ok) {
        why = "not a decoded picture's header";
        return false;
    }
    h.source = f[1];
    // An empty part has one accepted form, all four numbers zero. Otherwise the part must lie
    // inside the picture: left 90 with keptW 20 ends at 110 and is refused for a width of 100.
    bool nothing = h.keptW == 0 || h.keptH == 0;
    if ((nothing && (h.keptW != 0 || h.keptH != 0 || h.left != 0 || h.top != 0)) ||
        h.left + h.keptW > h.width || h.top + h.keptH > h.height || PixelBytes(h) > Limits::kMaxPixelBytes) {
        why = "a kept part outside the picture";
        return false;
    }
    out = std::move(h);
    pixelsAt = after;
    return true;
}

// The order here must match the indices f[1] to f[9] in ParsePictureHeader.
std::string FormatPictureHeader(const CachedPictureHeader& h) {
    return HeaderLine(kMagic, {h.source, std::to_string(h.size), std::to_string(h.modifiedNs),
                               std::to_string(h.width), std::to_string(h.height), std::to_string(h.left),
                               std::to_string(h.top), std::to_string(h.keptW), std::to_string(h.keptH)});
}

// Two sources with the same hash share a file; the path in the header tells them apart, so a clash
// costs a decode and not a wrong picture.
std::string CachedPicturePath(const std::string& cacheDir, const std::string& source) {
    return engine::DataFiles::Join(cacheDir, HashHex(source) + ".rgba");
}

bool LoadCachedPicture(const std::string& cacheDir, const std::string& source, SDL_Surface*& surface,
                       SDL_FRect& part) {
    // Null together with a true result means that nothing is visible, so it has to be set before
    // any return.
    surface = nullptr;
    if (cacheDir.empty())
        return false;
    std::string path = CachedPicturePath(cacheDir, source);
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return false;
    struct stat st {};
    std::string head(Limits::kMaxHeader, '\0');
    // Length and bytes come from one descriptor, so both describe the same file. A short read is
    // normal for small pictures, and a failed one leaves an empty head that the parser rejects.
    ssize_t got = ::fstat(fd, &st) == 0 ? ::pread(fd, head.data(), head.size(), 0) : -1;
    head.resize(got > 0 ? static_cast<std::size_t>(got) : 0);
    CachedPictureHeader h;
    std::size_t pixelsAt = 0;
    std::string why;
    bool valid = ParsePictureHeader(head, h, pixelsAt, why);
    // With a 120-byte header and a 10 x 5 part, the file must be exactly 120 + 200 = 320 bytes.
    if (valid && static_cast<std::uint64_t>(st.st_size) != pixelsAt + PixelBytes(h)) {
        valid = false;
        why = "pixels missing or left over";
    }
    std::int64_t size = 0, modified = 0;
    bool current = valid && h.source == source && FileStamp(source, size, modified) && size == h.size &&
                   modified == h.modifiedNs;
    bool read = current;
    if (current && h.keptW > 0) {
        surface = SDL_CreateRGBSurfaceWithFormat(0, h.keptW, h.keptH, 32, SDL_PIXELFORMAT_RGBA32);
        read = surface != nullptr;
        // Rows are packed in the file, but the surface's pitch may be wider than keptW * 4, so
        // each row is placed separately.
        for (int y = 0; read && y < h.keptH; ++y)
            read =
                ReadAt(fd, static_cast<Uint8*>(surface->pixels) + std::size_t(y) * surface->pitch,
                       std::size_t(h.keptW) * 4, static_cast<off_t>(pixelsAt + std::size_t(y) * h.keptW * 4));
        if (!read && surface) {
            SDL_FreeSurface(surface);
            surface = nullptr;
        }
    }
    ::close(fd);
    if (!valid) {
        engine::DataFiles::SetAside(path, "a decoded picture (" + why + ")");
        return false;
    }
    if (!read)
        return false;  // stale: decoded and written again
    // The part is returned as fractions of the whole: left 50 and keptW 100 in a width of 200
    // become 0.25 and 0.5.
    float fw = static_cast<float>(h.width), fh = static_cast<float>(h.height);
    part = h.keptW == 0 ? SDL_FRect{0, 0, 0, 0}
                        : SDL_FRect{static_cast<float>(h.left) / fw, static_cast<float>(h.top) / fh,
                                    static_cast<float>(h.keptW) / fw, static_cast<float>(h.keptH) / fh};
    return true;
}

void StoreCachedPicture(const std::string& cacheDir, const std::string& source, int width, int height,
                        const SDL_Surface* surface, const SDL_FRect& part) {
    CachedPictureHeader h;
    h.source = source;
    h.width = width;
    h.height = height;
    // Without a surface the part stays all zero, the only empty form the parser accepts.
    if (surface) {
        // Rounding undoes the division made for the fraction; truncating could turn a product just
        // under 10 into 9.
        h.left = static_cast<int>(std::lround(part.x * static_cast<float>(width)));
        h.top = static_cast<int>(std::lround(part.y * static_cast<float>(height)));
        h.keptW = surface->w;
        h.keptH = surface->h;
    }
    if (cacheDir.empty() || !FileStamp(source, h.size, h.modifiedNs))
        return;
    std::string header = FormatPictureHeader(h);
    CachedPictureHeader check;
    std::size_t pixelsAt = 0;
    std::string why;
    if (!ParsePictureHeader(header, check, pixelsAt, why))
        return;  // too large, or named so that it would not read back: decoded each time
    std::string path = CachedPicturePath(cacheDir, source);
    // The rows are written where they lie, the whole block at once when they follow each other.
    std::vector<std::string_view> pieces{header};
    // The pieces only point into `header` and the surface, so both must outlive the write. With a
    // width of 100 and a pitch of 512, each piece is 400 bytes and the 112 bytes of padding are
    // left out.
    if (surface) {
        const char* pixels = static_cast<const char*>(surface->pixels);
        std::size_t row = std::size_t(surface->w) * 4;
        if (std::size_t(surface->pitch) == row)
            pieces.emplace_back(pixels, row * std::size_t(surface->h));
        else
            for (int y = 0; y < surface->h; ++y)
                pieces.emplace_back(pixels + std::size_t(y) * surface->pitch, row);
    }
    // A cache, so no sync: a torn file does not read back and is set aside at the next start.
    if (!engine::DataFiles::ReplaceCacheInPieces(path, pieces))
        engine::Log::Warning("Decoded picture " + path + " could not be written");
}

}  // namespace backend
