// Making and filling textures through SDL's renderer. SDL 2.26's OpenGL renderer
// on its fixed pipeline (which the backend asks for, see CreateSdlBackend, and
// which SDL also falls back to on drivers without shader programs) turns
// texturing off when it makes a texture, without noting it, and then draws the
// next textured quads as plain white ones. These calls put texturing back as it
// was before them.
#pragma once

#include <SDL.h>

namespace backend {

SDL_Texture* CreateTexture(SDL_Renderer* renderer, Uint32 format, int access, int w, int h);
SDL_Texture* CreateTextureFromSurface(SDL_Renderer* renderer, SDL_Surface* surface);
int UpdateTexture(SDL_Renderer* renderer, SDL_Texture* texture, const void* pixels, int pitch);
int SetTextureScaleMode(SDL_Renderer* renderer, SDL_Texture* texture, SDL_ScaleMode mode);

}  // namespace backend
