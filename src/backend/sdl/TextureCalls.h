// Making and filling textures through SDL's renderer. SDL 2.26's OpenGL renderer
// on its fixed pipeline (which the backend asks for, see CreateSdlBackend, and
// which SDL also falls back to on drivers without shader programs) turns
// texturing off when it makes a texture, without noting it, and then draws the
// next textured quads as plain white ones. These calls put texturing back as it
// was before them.
#pragma once

#include <SDL.h>

namespace backend {

class TextureCalls {
public:
    /// For textures of `renderer`, which must outlive this (its GL functions are looked up once).
    explicit TextureCalls(SDL_Renderer* renderer);

    SDL_Texture* Create(Uint32 format, int access, int w, int h) const;
    SDL_Texture* CreateFromSurface(SDL_Surface* surface) const;
    int Update(SDL_Texture* texture, const void* pixels, int pitch) const;
    int SetScaleMode(SDL_Texture* texture, SDL_ScaleMode mode) const;

private:
    using GlIsEnabled = unsigned char (*)(unsigned);
    using GlEnable = void (*)(unsigned);
    class KeepTexturing;

    SDL_Renderer* renderer;
    // Null unless the renderer draws through OpenGL.
    GlIsEnabled isEnabled = nullptr;
    GlEnable enable = nullptr;
};

}  // namespace backend
