// Textures for sprites: pictures loaded once from the resources, and the
// procedural shapes (rectangles, rounded rectangles, circles, rings) drawn
// anti-aliased into white textures at the pixel size they appear, in size
// steps, and tinted when drawn.
#pragma once

#include <SDL.h>

#include <map>
#include <string>
#include <tuple>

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

private:
    struct ShapeEntry {
        SDL_Texture* texture = nullptr;
        long lastUsed = 0;
    };
    SDL_Renderer* renderer;
    std::map<std::string, SDL_Texture*> pictures;
    std::map<std::tuple<int, int, int, int, int>, ShapeEntry> shapes;
    long frame = 0;
};

}  // namespace backend
