// Textures for sprites: pictures loaded once from the resources, and the
// procedural shapes (rectangles, rounded rectangles, circles, rings) drawn
// anti-aliased into white textures at the pixel size they appear, in size
// steps, and tinted when drawn. A frame's new textures can be queued first:
// their pixels are then made on worker threads and only the upload, which
// needs the renderer, stays on the drawing thread.
#pragma once

#include <SDL.h>

#include <deque>
#include <functional>
#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "engine/Rendering.h"

namespace backend {

class SpriteTextures {
public:
    explicit SpriteTextures(SDL_Renderer* renderer) : renderer(renderer) {}
    ~SpriteTextures();
    SpriteTextures(const SpriteTextures&) = delete;
    SpriteTextures& operator=(const SpriteTextures&) = delete;

    /// The picture at a resource path, or null (logged once) when it is missing or unreadable.
    SDL_Texture* Picture(const std::string& path);
    /// A shape about `width` x `height` pixels; `cornerRadius` and `ringWidth` as in the sprite.
    SDL_Texture* Shape(engine::SpriteShape shape, float width, float height, float cornerRadius,
                       float ringWidth);
    void EndFrame();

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

private:
    using ShapeKey = std::tuple<int, int, int, int, int>;
    struct ShapeEntry {
        SDL_Texture* texture = nullptr;
        long lastUsed = 0;
    };
    struct PendingPicture {
        std::string path, file, error;
        SDL_Surface* surface = nullptr;
    };
    struct PendingShape {
        ShapeKey key;
        std::vector<Uint8> pixels;
    };
    static ShapeKey KeyOf(engine::SpriteShape shape, float width, float height, float cornerRadius,
                          float ringWidth);
    static std::vector<Uint8> ShapePixels(const ShapeKey& key);
    SDL_Texture* AddPicture(const std::string& path, const std::string& file, SDL_Surface* rgba,
                            const std::string& error);
    SDL_Texture* AddShape(const ShapeKey& key, const std::vector<Uint8>& pixels);

    SDL_Renderer* renderer;
    std::deque<PendingPicture> pendingPictures;
    std::deque<PendingShape> pendingShapes;
    std::map<std::string, SDL_Texture*> pictures;
    std::map<ShapeKey, ShapeEntry> shapes;
    long frame = 0;
};

}  // namespace backend
