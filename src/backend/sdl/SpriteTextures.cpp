// Picture and shape textures.
#include "backend/sdl/SpriteTextures.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "backend/sdl/PngFile.h"
#include "backend/sdl/SdlColor.h"
#include "backend/sdl/TextRenderer.h"
#include "engine/Log.h"
#include "engine/Resources.h"

namespace backend {

namespace {

constexpr long kKeepFrames = 600;

/// Transparent pixels take the colour of a visible neighbour, so that scaled
/// pictures do not grow dark edges where they fade out.
void BleedEdges(SDL_Surface* s) {
    auto* px = static_cast<Uint8*>(s->pixels);
    bool anyClear = false;
    for (int y = 0; y < s->h && !anyClear; ++y)
        for (int x = 0; x < s->w && !anyClear; ++x)
            anyClear = px[y * s->pitch + x * 4 + 3] == 0;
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
                        p[0] = n[0];
                        p[1] = n[1];
                        p[2] = n[2];
                        dy = dx = 2;
                    }
                }
            }
        }
    }
}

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
        if (t)
            SDL_DestroyTexture(t);
    for (auto& [key, e] : shapes)
        if (e.texture)
            SDL_DestroyTexture(e.texture);
}

SDL_Surface* SpriteTextures::Decode(const std::string& file, std::string& error) {
    PngReader png;
    if (!png.Open(file, error))
        return nullptr;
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
    BleedEdges(rgba);
    return rgba;
}

SDL_Texture* SpriteTextures::AddPicture(const std::string& path, const std::string& file, SDL_Surface* rgba,
                                        const std::string& error) {
    SDL_Texture* tex = rgba ? SDL_CreateTextureFromSurface(renderer, rgba) : nullptr;
    if (tex)
        SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_BLEND);
    else if (!file.empty())
        engine::Log::Warning("Picture " + file + " could not be read: " + (rgba ? SDL_GetError() : error) +
                             "; the sprite is left empty");
    SDL_FreeSurface(rgba);
    pictures[path] = tex;
    return tex;
}

SDL_Texture* SpriteTextures::Picture(const std::string& path) {
    auto it = pictures.find(path);
    if (it != pictures.end())
        return it->second;
    std::string file = engine::Resources::ResolveTexture(path);
    std::string error;
    SDL_Surface* rgba = file.empty() ? nullptr : Decode(file, error);
    return AddPicture(path, file, rgba, error);
}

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
            float d = Distance(shape, static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f,
                               static_cast<float>(w), static_cast<float>(h), corner / 100.0f, ring / 100.0f);
            // The edge is half a pixel wide on either side: coverage is the alpha.
            px[(std::size_t(y) * w + x) * 4 + 3] = ColorByte(0.5f - d);
        }
    }
    return px;
}

SDL_Texture* SpriteTextures::AddShape(const ShapeKey& key, const std::vector<Uint8>& pixels) {
    int w = std::get<1>(key), h = std::get<2>(key);
    SDL_Texture* tex = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, w, h);
    if (tex) {
        SDL_UpdateTexture(tex, nullptr, pixels.data(), w * 4);
        SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_BLEND);
    }
    shapes[key] = {tex, frame};
    return tex;
}

SDL_Texture* SpriteTextures::Shape(engine::SpriteShape shape, float width, float height, float cornerRadius,
                                   float ringWidth) {
    ShapeKey key = KeyOf(shape, width, height, cornerRadius, ringWidth);
    auto it = shapes.find(key);
    if (it != shapes.end()) {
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
    pendingPictures.push_back({path, engine::Resources::ResolveTexture(path)});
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

void SpriteTextures::AddJobs(std::vector<std::function<void(int slot)>>& jobs) {
    for (PendingPicture& p : pendingPictures)
        if (!p.file.empty())
            jobs.push_back([&p](int) { p.surface = Decode(p.file, p.error); });
    for (PendingShape& p : pendingShapes)
        jobs.push_back([&p](int) { p.pixels = ShapePixels(p.key); });
}

void SpriteTextures::Upload() {
    for (PendingPicture& p : pendingPictures)
        AddPicture(p.path, p.file, p.surface, p.error);
    for (PendingShape& p : pendingShapes)
        AddShape(p.key, p.pixels);
    pendingPictures.clear();
    pendingShapes.clear();
}

void SpriteTextures::EndFrame() {
    ++frame;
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
