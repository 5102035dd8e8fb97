// Textures for sprites: pictures loaded once from the resources (their clear
// margins cut away: layered art is often mostly transparent canvas, which would
// only cost upload and blending), and the procedural shapes (rectangles, rounded rectangles, circles, rings)
// drawn anti-aliased into white textures at the pixel size they appear, in size steps, and tinted when drawn.
// A frame's new textures can be queued first: their pixels are then made on worker threads and only the
// upload, which needs the renderer, stays on the drawing thread.
#pragma once

#include <SDL.h>

#include <deque>
#include <functional>
#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "backend/sdl/TextureCalls.h"
#include "engine/render/Rendering.h"

namespace backend {

class SpriteTextures {
public:
    explicit SpriteTextures(const TextureCalls& textures) : textures(textures) {}
    ~SpriteTextures();
    SpriteTextures(const SpriteTextures&) = delete;
    SpriteTextures& operator=(const SpriteTextures&) = delete;

    /// A picture's texture and the part of the whole picture it holds, as fractions of its width and
    /// height from the top left: drawing that part where it lies in the picture shows the same pixels.
    struct PictureTexture {
        SDL_Texture* texture = nullptr;
        SDL_FRect part{0, 0, 1, 1};
    };
    /// The picture at a resource path, or null (logged once) when it is missing or unreadable;
    /// a picture with no visible pixel has no texture (nothing to draw).
    const PictureTexture* Picture(const std::string& path);
    /// A shape about `width` x `height` pixels; `cornerRadius` and `ringWidth` as in the sprite.
    SDL_Texture* Shape(engine::SpriteShape shape, float width, float height, float cornerRadius,
                       float ringWidth);
    void EndFrame();

    /// Pictures decoded from now on are kept decoded in `dir` (PictureCache.h) and read from there
    /// when they are; "" stops it (the first frame's pictures are the ones worth keeping).
    void KeepDecodedIn(const std::string& dir) { cacheDir = dir; }
    /// Asks for a texture that Picture or Shape will be called for this frame.
    void QueuePicture(const std::string& path);
    void QueueShape(engine::SpriteShape shape, float width, float height, float cornerRadius,
                    float ringWidth);
    /// The pixel work of everything queued, each job safe to run on a thread of its own.
    void AddJobs(std::vector<std::function<void(int slot)>>& jobs);
    /// Turns the finished jobs into textures (on the drawing thread).
    void Upload();

    /// Reads a PNG picture file as RGBA pixels ready for a texture, or null with `error`; safe on any thread.
    static SDL_Surface* Decode(const std::string& file, std::string& error);
    /// Cuts the fully transparent margins off `surface` (replaced by the smaller copy; a pixel of
    /// margin stays for filtering), setting `part` to what is left. A picture with no visible pixel
    /// is freed and set to null. Safe on any thread.
    static void Trim(SDL_Surface*& surface, SDL_FRect& part);
    /// The RGBA pixels of a `w` x `h` shape texture as Shape makes them: white, coverage in alpha.
    static std::vector<Uint8> ShapeImage(engine::SpriteShape shape, int w, int h, float cornerRadius,
                                         float ringWidth);

private:
    using ShapeKey = std::tuple<int, int, int, int, int>;
    struct ShapeEntry {
        SDL_Texture* texture = nullptr;
        long lastUsed = 0;
    };
    struct PendingPicture {
        std::string path, file, error, cacheDir;
        SDL_Surface* surface = nullptr;
        SDL_FRect part{0, 0, 1, 1};
    };
    struct PendingShape {
        ShapeKey key;
        std::vector<Uint8> pixels;
    };
    static ShapeKey KeyOf(engine::SpriteShape shape, float width, float height, float cornerRadius,
                          float ringWidth);
    static std::vector<Uint8> ShapePixels(const ShapeKey& key);
    /// A PNG file's pixels as they are stored, or null with `error`; safe on any thread.
    static SDL_Surface* ReadPng(const std::string& file, std::string& error);
    /// Decodes and trims a queued picture (on any thread).
    static void Load(PendingPicture& picture);
    const PictureTexture* AddPicture(PendingPicture& picture);
    static bool Empty(const PictureTexture& p) { return !p.texture && p.part.w == 0; }
    SDL_Texture* AddShape(const ShapeKey& key, const std::vector<Uint8>& pixels);

    const TextureCalls& textures;
    std::deque<PendingPicture> pendingPictures;
    std::deque<PendingShape> pendingShapes;
    std::map<std::string, PictureTexture> pictures;
    std::map<ShapeKey, ShapeEntry> shapes;
    long frame = 0;
    std::string cacheDir;
};

}  // namespace backend
