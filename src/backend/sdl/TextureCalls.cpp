#include "backend/sdl/TextureCalls.h"

#include <cstring>

namespace backend {

namespace {
constexpr unsigned kGlTexture2D = 0x0DE1;  // GL_TEXTURE_2D, the only target SDL uses on GL 2.1
}  // namespace

/// Whether 2D texturing was on in the renderer's GL context when it was made, and puts it back on
/// when it goes: SDL's own record of it then stays true. The current context is taken to be the
/// renderer's: the game has one renderer, used on the thread that made it.
class TextureCalls::KeepTexturing {
public:
    explicit KeepTexturing(const TextureCalls& calls)
        : enable(calls.enable),
          wasOn(calls.isEnabled && SDL_GL_GetCurrentContext() && calls.isEnabled(kGlTexture2D) != 0) {}
    ~KeepTexturing() {
        if (wasOn)
            enable(kGlTexture2D);
    }
    KeepTexturing(const KeepTexturing&) = delete;
    KeepTexturing& operator=(const KeepTexturing&) = delete;

private:
    GlEnable enable;
    bool wasOn;
};

TextureCalls::TextureCalls(SDL_Renderer* renderer) : renderer(renderer) {
    SDL_RendererInfo info{};
    if (SDL_GetRendererInfo(renderer, &info) != 0 || !info.name || std::strcmp(info.name, "opengl") != 0)
        return;
    isEnabled = reinterpret_cast<GlIsEnabled>(SDL_GL_GetProcAddress("glIsEnabled"));
    enable = reinterpret_cast<GlEnable>(SDL_GL_GetProcAddress("glEnable"));
    if (!isEnabled || !enable)
        isEnabled = nullptr;
}

SDL_Texture* TextureCalls::Create(Uint32 format, int access, int w, int h) const {
    KeepTexturing keep(*this);
    return SDL_CreateTexture(renderer, format, access, w, h);
}

SDL_Texture* TextureCalls::CreateFromSurface(SDL_Surface* surface) const {
    KeepTexturing keep(*this);
    return SDL_CreateTextureFromSurface(renderer, surface);
}

int TextureCalls::Update(SDL_Texture* texture, const void* pixels, int pitch) const {
    KeepTexturing keep(*this);
    return SDL_UpdateTexture(texture, nullptr, pixels, pitch);
}

int TextureCalls::SetScaleMode(SDL_Texture* texture, SDL_ScaleMode mode) const {
    KeepTexturing keep(*this);
    return SDL_SetTextureScaleMode(texture, mode);
}

}  // namespace backend
