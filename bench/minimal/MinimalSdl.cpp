// The smallest SDL2 program that shows a frame: a 540x960 window with vsync,
// cleared and presented, the yardstick of the start-up and memory benchmarks.
// Plain, it takes SDL's defaults (the start-up benchmark's twin A); with
// --game-hints it starts its renderer the way the game does (twin B): the same
// hints (SDL's OpenGL shader programs left out, linear scaling), a window made
// for OpenGL from the start and a renderer that can draw into textures, so
// what the game costs beyond it is the game's own. --textured (with the game's
// hints) also draws one blended, tinted quad over the whole window from a small
// texture the way the game draws everything (twin C): what a software
// rasteriser charges any program for its first textured draw, the floor under
// the game's start-up that no work of its own can go below. --frames N presents N
// frames (1 by default). With --report-first-frame it says when the first
// frame was presented, as the game does (bench/minimal/FirstFrameClock.cpp).
#include <SDL.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

/// A 4x4 picture of two colours as a blended texture. SDL's fixed OpenGL pipeline turns texturing
/// off as it makes a texture (the game's texture calls put it back the same way), without which
/// the quad would be drawn untextured and the rasteriser would never build a textured pipeline.
SDL_Texture* MakeTexture(SDL_Renderer* renderer) {
    SDL_Texture* texture =
        SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, 4, 4);
    if (!texture)
        return nullptr;
    Uint8 pixels[4 * 4 * 4];
    for (int i = 0; i < 16; ++i) {
        bool light = (i / 4 + i % 4) % 2 == 0;
        Uint8 px[4] = {static_cast<Uint8>(light ? 250 : 90), static_cast<Uint8>(light ? 200 : 140), 60, 255};
        std::memcpy(pixels + i * 4, px, 4);
    }
    SDL_UpdateTexture(texture, nullptr, pixels, 4 * 4);
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    using GlEnable = void (*)(unsigned);
    SDL_RendererInfo info{};
    if (SDL_GetRendererInfo(renderer, &info) == 0 && info.name && std::strcmp(info.name, "opengl") == 0)
        if (auto enable = reinterpret_cast<GlEnable>(SDL_GL_GetProcAddress("glEnable")))
            enable(0x0DE1);  // GL_TEXTURE_2D
    return texture;
}

}  // namespace

int main(int argc, char** argv) {
    bool report = false, gameHints = false, textured = false;
    long frames = 1;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--report-first-frame") == 0) {
            report = true;
        } else if (std::strcmp(argv[i], "--game-hints") == 0) {
            gameHints = true;
        } else if (std::strcmp(argv[i], "--textured") == 0) {
            textured = gameHints = true;
        } else if (std::strcmp(argv[i], "--frames") == 0 && i + 1 < argc) {
            frames = std::strtol(argv[++i], nullptr, 10);
            if (frames < 1 || frames > 100000) {
                std::fprintf(stderr, "minimal_sdl: --frames needs 1 to 100000\n");
                return 2;
            }
        } else {
            std::fprintf(
                stderr,
                "usage: minimal_sdl [--game-hints] [--textured] [--frames N] [--report-first-frame]\n");
            return 2;
        }
    }
    Uint32 windowFlags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    Uint32 rendererFlags = SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC;
    if (gameHints) {
        SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
        SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
        SDL_SetHint(SDL_HINT_RENDER_OPENGL_SHADERS, "0");
        windowFlags |= SDL_WINDOW_OPENGL;
        rendererFlags |= SDL_RENDERER_TARGETTEXTURE;
    }
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        std::fprintf(stderr, "minimal_sdl: %s\n", SDL_GetError());
        return 1;
    }
    SDL_Window* window =
        SDL_CreateWindow("minimal", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 540, 960, windowFlags);
    SDL_Renderer* renderer = window ? SDL_CreateRenderer(window, -1, rendererFlags) : nullptr;
    if (!renderer) {
        std::fprintf(stderr, "minimal_sdl: %s\n", SDL_GetError());
        return 1;
    }
    SDL_Texture* texture = textured ? MakeTexture(renderer) : nullptr;
    if (textured && !texture) {
        std::fprintf(stderr, "minimal_sdl: %s\n", SDL_GetError());
        return 1;
    }
    for (long frame = 0; frame < frames; ++frame) {
        SDL_SetRenderDrawColor(renderer, 29, 43, 83, 255);
        SDL_RenderClear(renderer);
        if (texture) {
            SDL_Color c{255, 240, 220, 230};
            SDL_Vertex v[4] = {
                {{0, 0}, c, {0, 0}}, {{540, 0}, c, {1, 0}}, {{540, 960}, c, {1, 1}}, {{0, 960}, c, {0, 1}}};
            static const int indices[6] = {0, 1, 2, 2, 3, 0};
            SDL_RenderGeometry(renderer, texture, v, 4, indices, 6);
        }
        SDL_RenderPresent(renderer);
        if (frame == 0 && report)
            std::fprintf(stderr, "First frame presented at %lld us\n",
                         static_cast<long long>(std::chrono::duration_cast<std::chrono::microseconds>(
                                                    std::chrono::steady_clock::now().time_since_epoch())
                                                    .count()));
    }
    if (texture)
        SDL_DestroyTexture(texture);
    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
    SDL_Quit();
    return 0;
}
