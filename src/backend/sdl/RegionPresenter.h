// Shows only the part of a frame that changed, where every pixel costs: on a
// software rasteriser (Mesa's llvmpipe under X) a whole 540x960 window takes
// milliseconds of CPU to draw, while a loader's bouncing letters or a menu's
// sparkles change a few per cent of it. A swap leaves the back buffer
// undefined, so each frame would have to be drawn whole; the GLX extension
// GLX_MESA_copy_sub_buffer copies a rectangle of the back buffer to the window
// and leaves the back buffer as it was, so the next frame only draws what
// changed over it. Anywhere else (a graphics card, Wayland, the browser,
// another renderer) frames are drawn whole and swapped as before. The GLX
// calls are looked up through SDL, so the game links no GL library of its own.
#pragma once

#include <SDL.h>

namespace backend {

class RegionPresenter {
public:
    /// Ready only when `renderer` draws with OpenGL on a software rasteriser under GLX that has
    /// the copy-sub-buffer extension.
    explicit RegionPresenter(SDL_Renderer* renderer);
    bool Ready() const { return copySubBuffer != nullptr; }
    /// Sends what was drawn to the window and puts `rect` of the back buffer (window pixels from
    /// the top left) on screen; the back buffer keeps its pixels for the next frame.
    void Present(const SDL_Rect& rect);

private:
    using CopySubBuffer = void (*)(void* display, unsigned long drawable, int x, int y, int width,
                                   int height);
    using CurrentDisplay = void* (*)();
    using CurrentDrawable = unsigned long (*)();
    SDL_Renderer* renderer;
    CopySubBuffer copySubBuffer = nullptr;
    CurrentDisplay currentDisplay = nullptr;
    CurrentDrawable currentDrawable = nullptr;
};

}  // namespace backend
