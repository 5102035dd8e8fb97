#include "backend/sdl/TextureCalls.h"

#include <cstring>

namespace backend {

namespace {

constexpr unsigned kGlTexture2D = 0x0DE1;  // GL_TEXTURE_2D, the only target SDL uses on GL 2.1
using GlIsEnabled = unsigned char (*)(unsigned);
using GlEnable = void (*)(unsigned);

/// Whether 2D texturing was on in the renderer's GL context when it was made, and puts it back on
/// when it goes: SDL's own record of it then stays true. The current context is taken to be the
/// renderer's: the game has one renderer, used on the thread that made it.
class KeepTexturing {
public:
    explicit KeepTexturing(SDL_Renderer* renderer) {
        SDL_RendererInfo info{};
        if (SDL_GetRendererInfo(renderer, &info) != 0 || !info.name || std::strcmp(info.name, "opengl") != 0)
            return;
        // Looked up each time: the GL library may be another one after the last window closed.
        auto isEnabled = reinterpret_cast<GlIsEnabled>(SDL_GL_GetProcAddress("glIsEnabled"));
        enable = reinterpret_cast<GlEnable>(SDL_GL_GetProcAddress("glEnable"));
        wasOn = isEnabled && enable && SDL_GL_GetCurrentContext() && isEnabled(kGlTexture2D) != 0;
    }
    ~KeepTexturing() {
        if (wasOn)
            enable(kGlTexture2D);
    }
    KeepTexturing(const KeepTexturing&) = delete;
    KeepTexturing& operator=(const KeepTexturing&) = delete;

private:
    GlEnable enable = nullptr;
    bool wasOn = false;
};

}  // namespace

SDL_Texture* CreateTexture(SDL_Renderer* renderer, Uint32 format, int access, int w, int h) {
    KeepTexturing keep(renderer);
    return SDL_CreateTexture(renderer, format, access, w, h);
}

SDL_Texture* CreateTextureFromSurface(SDL_Renderer* renderer, SDL_Surface* surface) {
    KeepTexturing keep(renderer);
    return SDL_CreateTextureFromSurface(renderer, surface);
}

int UpdateTexture(SDL_Renderer* renderer, SDL_Texture* texture, const void* pixels, int pitch) {
    KeepTexturing keep(renderer);
    return SDL_UpdateTexture(texture, nullptr, pixels, pitch);
}

int SetTextureScaleMode(SDL_Renderer* renderer, SDL_Texture* texture, SDL_ScaleMode mode) {
    KeepTexturing keep(renderer);
    return SDL_SetTextureScaleMode(texture, mode);
}

}  // namespace backend
