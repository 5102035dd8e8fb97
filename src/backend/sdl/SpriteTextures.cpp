// Picture and shape textures.
#include "backend/sdl/SpriteTextures.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <vector>

#include "backend/sdl/PictureCache.h"
#include "backend/sdl/PngFile.h"
#include "backend/sdl/SdlColor.h"
#include "backend/sdl/TextRenderer.h"
#include "engine/platform/Log.h"
#include "engine/storage/Resources.h"

namespace backend {

namespace {

// Makes SDL textures from picture files and from shapes computed pixel by pixel, and keeps them in
// two maps: pictures by path, shapes by a rounded key. Queued entries first wait in pending lists;
// AddJobs hands out their decoding and pixel work as jobs that each touch one entry, and Upload
// then turns the results into textures and clears the lists. Picture and Shape look in the maps
// and do the same work on the spot when an entry is missing. EndFrame advances the frame counter
// by which unused shapes are dropped.
constexpr long kKeepFrames = 600;

/// Transparent pixels take the colour of a visible neighbour, so that scaled
/// pictures do not grow dark edges where they fade out.
void BleedEdges(SDL_Surface* s) {
    auto* px = static_cast<Uint8*>(s->pixels);
    bool anyClear = false;
    for (int y = 0; y < s->h && !anyClear; ++y)
        for (int x = 0; x < s->w && !anyClear; ++x)
            anyClear = px[y * s->pitch + x * 4 + 3] == 0;
    // A fully opaque picture ends here, before the copy is paid for.
    if (!anyClear)
        return;
    std::vector<Uint8> copy(px, px + std::size_t(s->pitch) * s->h);
    for (int y = 0; y < s->h; ++y) {
        for (int x = 0; x < s->w; ++x) {
            Uint8* p = px + y * s->pitch + x * 4;
            if (p[3] != 0)
                continue;
            for (int dy = -1; dy <= 1; ++dy) {
                for (int dx = -1; dx <= 1; ++dx) {
                    int nx = x + dx, ny = y + dy;
                    if (nx < 0 || ny < 0 || nx >= s->w || ny >= s->h)
                        continue;
                    const Uint8* n = copy.data() + ny * s->pitch + nx * 4;
                    if (n[3] != 0) {
                        // Only the colour is taken; alpha stays 0, so a filled pixel never serves
                        // as a source itself and the colour reaches one pixel out, no further.
                        p[0] = n[0];
                        p[1] = n[1];
                        p[2] = n[2];
                        // Pushes both counters past their ends, so the first visible neighbour
                        // wins.
                        dy = dx = 2;
                    }
                }
            }
        }
    }
}

// Signed distance in pixels from a point to the shape's edge: negative inside, 0 on the edge,
// positive outside. `corner` is a fraction of the shorter side, `ring` a fraction of the smaller
// radius.
float Distance(engine::SpriteShape shape, float x, float y, float w, float h, float corner, float ring) {
    using engine::SpriteShape;
    float hx = w * 0.5f, hy = h * 0.5f;
    float px = x - hx, py = y - hy;
    switch (shape) {
        case SpriteShape::Circle:
        case SpriteShape::Ring: {
            // An ellipse through the rectangle's sides; exact for circles.
            float r = std::min(hx, hy);
            float len = std::hypot(px / hx, py / hy);
            float d = (len - 1.0f) * r;
            if (shape == SpriteShape::Ring)
                d = std::fabs(d + ring * r * 0.5f) - ring * r * 0.5f;
            return d;
        }
        case SpriteShape::RoundedRectangle: {
            float r = std::clamp(corner, 0.0f, 0.5f) * std::min(w, h);
            // Measures from the inner rectangle that the corner circles are centred on. For 100 x
            // 40 with corner 0.25, r is 10; the outermost corner gives qx = qy = 10, so about 14.1
            // - 10 = 4.1 outside.
            float qx = std::fabs(px) - (hx - r), qy = std::fabs(py) - (hy - r);
            return std::hypot(std::max(qx, 0.0f), std::max(qy, 0.0f)) + std::min(std::max(qx, qy), 0.0f) - r;
        }
        default:
            return std::max(std::fabs(px) - hx, std::fabs(py) - hy);
    }
}

}  // namespace

SpriteTextures::~SpriteTextures() {
    for (auto& [path, t] : pictures)
        if (t.texture)
            SDL_DestroyTexture(t.texture);
    for (auto& [key, e] : shapes)
        if (e.texture)
            SDL_DestroyTexture(e.texture);
}

// The whole picture, untrimmed and without the cache; the caller owns the surface, which is null
// with `error` on failure.
SDL_Surface* SpriteTextures::Decode(const std::string& file, std::string& error) {
    SDL_Surface* rgba = ReadPng(file, error);
    if (rgba)
        BleedEdges(rgba);
    return rgba;
}

SDL_Surface* SpriteTextures::ReadPng(const std::string& file, std::string& error) {
    PngReader png;
    if (!png.Open(file, error))
        return nullptr;
    // RGBA32 means the bytes lie as R, G, B, A on any machine, which is why alpha is read at
    // offset 3 throughout.
    SDL_Surface* rgba =
        SDL_CreateRGBSurfaceWithFormat(0, png.Width(), png.Height(), 32, SDL_PIXELFORMAT_RGBA32);
    if (!rgba) {
        error = SDL_GetError();  // SDL's error text belongs to the thread that decoded
        return nullptr;
    }
    if (!png.Read(static_cast<Uint8*>(rgba->pixels), rgba->pitch, error)) {
        SDL_FreeSurface(rgba);
        return nullptr;
    }
    return rgba;
}

// Replaces `surface` by a copy of its visible rectangle and sets `part` to where that lies in the
// original, as fractions. `part` stays the whole picture when nothing is cut or there was no
// surface.
void SpriteTextures::Trim(SDL_Surface*& surface, SDL_FRect& part) {
    part = {0, 0, 1, 1};
    if (!surface || surface->w <= 0 || surface->h <= 0)
        return;
    const auto* px = static_cast<const Uint8*>(surface->pixels);
    int left = surface->w, right = -1, top = surface->h, bottom = -1;
    for (int y = 0; y < surface->h; ++y) {
        const Uint8* row = px + std::size_t(y) * surface->pitch;
        int first = -1, last = -1;
        for (int x = 0; x < surface->w; ++x) {
            if (row[x * 4 + 3] != 0) {
                if (first < 0)
                    first = x;
                last = x;
            }
        }
        if (first < 0)
            continue;
        left = std::min(left, first);
        right = std::max(right, last);
        top = std::min(top, y);
        bottom = y;
    }
    // No visible pixel at all: a null surface with a zero part, which differs from a failed read,
    // where the part stays whole.
    if (right < 0) {
        SDL_FreeSurface(surface);
        surface = nullptr;
        part = {0, 0, 0, 0};
        return;
    }
    // One clear pixel stays round what shows, so that filtering at the edges samples what it did.
    left = std::max(left - 1, 0);
    top = std::max(top - 1, 0);
    right = std::min(right + 1, surface->w - 1);
    bottom = std::min(bottom + 1, surface->h - 1);
    int w = right - left + 1, h = bottom - top + 1;
    // Small savings are not worth a second copy.
    if (std::int64_t(w) * h * 10 > std::int64_t(surface->w) * surface->h * 9)
        return;
    SDL_Surface* cut = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    if (!cut)
        return;  // the whole picture serves
    for (int y = 0; y < h; ++y)
        std::memcpy(static_cast<Uint8*>(cut->pixels) + std::size_t(y) * cut->pitch,
                    px + std::size_t(top + y) * surface->pitch + std::size_t(left) * 4, std::size_t(w) * 4);
    float fw = static_cast<float>(surface->w), fh = static_cast<float>(surface->h);
    // For a 100 x 100 picture visible in columns 20 to 49 and rows 10 to 59, the margin makes it
    // 19 to 50 and 9 to 60, so the part is 0.19, 0.09, 0.32, 0.52.
    part = {static_cast<float>(left) / fw, static_cast<float>(top) / fh, static_cast<float>(w) / fw,
            static_cast<float>(h) / fh};
    // Freed last, since `px` points into it and its size was needed for the fractions.
    SDL_FreeSurface(surface);
    surface = cut;
}

// Fills one pending picture from the cache or else from its file. It runs as a job or directly
// from Picture, and makes no texture and touches no map.
void SpriteTextures::Load(PendingPicture& p) {
    if (p.file.empty() || LoadCachedPicture(p.cacheDir, p.file, p.surface, p.part))
        return;
    p.surface = ReadPng(p.file, p.error);
    // Taken before Trim, which may replace or free the surface. A width above 0 later tells that
    // the file was read, so a wholly transparent picture is cached too but a failed one is not.
    int width = p.surface ? p.surface->w : 0, height = p.surface ? p.surface->h : 0;
    // Trimmed first: the edges then bleed over the small copy only (they end inside it).
    Trim(p.surface, p.part);
    if (p.surface)
        BleedEdges(p.surface);
    if (width > 0 && !p.cacheDir.empty())
        StoreCachedPicture(p.cacheDir, p.file, width, height, p.surface, p.part);
}

const SpriteTextures::PictureTexture* SpriteTextures::AddPicture(PendingPicture& p) {
    // The entry is made even when loading failed: later lookups then return null without reading
    // the file or logging again.
    PictureTexture& entry = pictures[p.path];
    entry.part = p.part;
    if (p.surface) {
        entry.texture = textures.CreateFromSurface(p.surface);
        if (entry.texture)
            SDL_SetTextureBlendMode(entry.texture, SDL_BLENDMODE_BLEND);
        else
            p.error = SDL_GetError();
        SDL_FreeSurface(p.surface);
        p.surface = nullptr;
    }
    if (entry.texture || Empty(entry))
        return &entry;
    entry.part = {0, 0, 1, 1};
    if (!p.file.empty())  // a missing one was logged when it was looked up
        engine::Log::Warning("Picture " + p.file + " could not be read: " + p.error +
                             "; the sprite is left empty");
    return nullptr;
}

const SpriteTextures::PictureTexture* SpriteTextures::Picture(const std::string& path) {
    auto it = pictures.find(path);
    if (it != pictures.end())
        return it->second.texture || Empty(it->second) ? &it->second : nullptr;
    PendingPicture p{path, engine::Resources::ResolveTexture(path), "", cacheDir};
    Load(p);
    return AddPicture(p);
}

// Shapes with equal keys share one texture, so sizes are stepped and capped at 2048 a side, and
// fractions rounded to hundredths: a corner of 0.256 becomes 26.
SpriteTextures::ShapeKey SpriteTextures::KeyOf(engine::SpriteShape shape, float width, float height,
                                               float cornerRadius, float ringWidth) {
    // Rectangles need no pixels of their own: any size is a scaled 4 x 4 square.
    bool plain = shape == engine::SpriteShape::Rectangle || shape == engine::SpriteShape::Texture;
    int w = plain ? 4 : std::min(SizeStep(width), 2048);
    int h = plain ? 4 : std::min(SizeStep(height), 2048);
    int corner = shape == engine::SpriteShape::RoundedRectangle
                     ? static_cast<int>(std::lround(cornerRadius * 100))
                     : 0;
    int ring = shape == engine::SpriteShape::Ring ? static_cast<int>(std::lround(ringWidth * 100)) : 0;
    // Kind 0 stands for the plain square; ShapePixels fills it without measuring and EndFrame
    // never drops it.
    return {plain ? 0 : static_cast<int>(shape), w, h, corner, ring};
}

std::vector<Uint8> SpriteTextures::ShapePixels(const ShapeKey& key) {
    auto [kind, w, h, corner, ring] = key;
    auto shape = static_cast<engine::SpriteShape>(kind);
    std::vector<Uint8> px(std::size_t(w) * h * 4, 255);
    if (kind == 0)
        return px;
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            // Measured at the pixel's centre, hence the added half.
            float d = Distance(shape, static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f,
                               static_cast<float>(w), static_cast<float>(h), corner / 100.0f, ring / 100.0f);
            // The edge is half a pixel wide on either side: coverage is the alpha.
            px[(std::size_t(y) * w + x) * 4 + 3] = ColorByte(0.5f - d);
        }
    }
    return px;
}

std::vector<Uint8> SpriteTextures::ShapeImage(engine::SpriteShape shape, int w, int h, float cornerRadius,
                                              float ringWidth) {
    // The size of 1 x 1 is a placeholder: the exact `w` and `h` replace it, past the steps and the
    // cap that KeyOf applies.
    ShapeKey key = KeyOf(shape, 1, 1, cornerRadius, ringWidth);
    std::get<1>(key) = w;
    std::get<2>(key) = h;
    return ShapePixels(key);
}

SDL_Texture* SpriteTextures::AddShape(const ShapeKey& key, const std::vector<Uint8>& pixels) {
    int w = std::get<1>(key), h = std::get<2>(key);
    SDL_Texture* tex = textures.Create(SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, w, h);
    if (tex) {
        textures.Update(tex, pixels.data(), w * 4);
        SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_BLEND);
    }
    // Stored even when the texture is null, so a failed shape is not computed again while its
    // entry lasts.
    shapes[key] = {tex, frame};
    return tex;
}

SDL_Texture* SpriteTextures::Shape(engine::SpriteShape shape, float width, float height, float cornerRadius,
                                   float ringWidth) {
    ShapeKey key = KeyOf(shape, width, height, cornerRadius, ringWidth);
    auto it = shapes.find(key);
    if (it != shapes.end()) {
        // Only this lookup renews an entry's age; QueueShape finding the key does not.
        it->second.lastUsed = frame;
        return it->second.texture;
    }
    return AddShape(key, ShapePixels(key));
}

void SpriteTextures::QueuePicture(const std::string& path) {
    if (pictures.count(path))
        return;
    for (const PendingPicture& p : pendingPictures)
        if (p.path == path)
            return;
    // The path is resolved here, while queueing, so the job needs only the entry.
    pendingPictures.push_back({path, engine::Resources::ResolveTexture(path), "", cacheDir});
}

void SpriteTextures::QueueShape(engine::SpriteShape shape, float width, float height, float cornerRadius,
                                float ringWidth) {
    ShapeKey key = KeyOf(shape, width, height, cornerRadius, ringWidth);
    if (shapes.count(key))
        return;
    for (const PendingShape& p : pendingShapes)
        if (p.key == key)
            return;
    pendingShapes.push_back({key, {}});
}

// The jobs hold references into the pending lists, so they must all have finished before Upload
// reads and clears those lists.
void SpriteTextures::AddJobs(std::vector<std::function<void(int slot)>>& jobs) {
    for (PendingPicture& p : pendingPictures)
        if (!p.file.empty())
            jobs.push_back([&p](int) { Load(p); });
    for (PendingShape& p : pendingShapes)
        jobs.push_back([&p](int) { p.pixels = ShapePixels(p.key); });
}

// Creates textures, so it belongs on the renderer's thread, after the jobs.
void SpriteTextures::Upload() {
    for (PendingPicture& p : pendingPictures)
        AddPicture(p);
    for (PendingShape& p : pendingShapes)
        AddShape(p.key, p.pixels);
    pendingPictures.clear();
    pendingShapes.clear();
}

void SpriteTextures::EndFrame() {
    ++frame;
    // Looks for old shapes on every 60th frame only: one last used in frame 10 is too old from
    // frame 611 and goes in frame 660. Pictures are kept until the destructor.
    if (frame % 60 != 0)
        return;
    for (auto it = shapes.begin(); it != shapes.end();) {
        if (frame - it->second.lastUsed > kKeepFrames && std::get<0>(it->first) != 0) {
            if (it->second.texture)
                SDL_DestroyTexture(it->second.texture);
            it = shapes.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace backend
