// The pictures of a scene's first frame, kept decoded in the data folder:
// inflating PNG files, then cutting their clear margins and bleeding their
// edges, was the largest piece of CPU a picture-heavy first frame spent, and
// reading the finished pixels back costs a copy. One file a picture under
// `picture-cache/`, named by a hash of the picture file's path: a header line
// (the picture file's path, size and modification time, the whole picture's
// size and the part of it kept) and the kept part's RGBA rows. A cached
// picture holds only while its file keeps its path, size and modification
// time; otherwise it is decoded and written again. The file is read as
// hostile: the header is bounded and checked, the pixels must be exactly what
// it announces, and a file that is not a cached picture is set aside and
// replaced. Files are written and set aside through engine::DataFiles, whose
// replacements any decoding thread may make.
#pragma once

#include <SDL.h>

#include <cstdint>
#include <string>
#include <string_view>

namespace backend {

struct CachedPictureHeader {
    std::string source;  // the picture file it was decoded from
    std::int64_t size = 0, modifiedNs = 0;
    int width = 0, height = 0;                    // the whole picture
    int left = 0, top = 0, keptW = 0, keptH = 0;  // the part kept (0 x 0: nothing visible)
    bool operator==(const CachedPictureHeader&) const = default;
};

struct PictureCacheLimits {
    static constexpr std::size_t kMaxHeader = 2048;
    static constexpr int kMaxSide = 8192;
    static constexpr std::size_t kMaxPixelBytes = 32u << 20;  // larger pictures are decoded each time
};

/// The header at the start of `bytes`, and where the pixels start; false with `why` when it is not
/// a cached picture's header within the limits (the pixels are not looked at).
bool ParsePictureHeader(std::string_view bytes, CachedPictureHeader& out, std::size_t& pixelsAt,
                        std::string& why);
/// The header line ParsePictureHeader reads back.
std::string FormatPictureHeader(const CachedPictureHeader& header);

/// Where the decoded pixels of `source` are kept in `cacheDir`.
std::string CachedPicturePath(const std::string& cacheDir, const std::string& source);
/// The kept pixels of `source` (null when nothing of it is visible) and their part of the whole
/// picture, as SpriteTextures::Trim leaves them; false when the cache has no valid copy.
bool LoadCachedPicture(const std::string& cacheDir, const std::string& source, SDL_Surface*& surface,
                       SDL_FRect& part);
/// Keeps the pixels decoded from `source` (a `width` x `height` picture) for the next start.
void StoreCachedPicture(const std::string& cacheDir, const std::string& source, int width, int height,
                        const SDL_Surface* surface, const SDL_FRect& part);

}  // namespace backend
