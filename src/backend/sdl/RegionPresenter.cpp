// The copy-sub-buffer present and the checks that allow it (RegionPresenter.h).
#include "backend/sdl/RegionPresenter.h"

#include <cstring>
#include <string>

#include "engine/platform/Log.h"

namespace backend {

#ifndef __EMSCRIPTEN__
namespace {

// Decides once, at construction, whether part of the back buffer can be copied to the window, and
// later does that copy. The constructor returns at the first check that fails and leaves the
// function pointers null, which is what Ready() reports. Present calls through them without
// testing, so it may be used only when Ready() is true and the renderer's GL context is current.
constexpr unsigned kGlRenderer = 0x1F01;  // GL_RENDERER
constexpr int kGlxScreen = 0x800C;        // GLX_SCREEN

/// Mesa's CPU rasterisers, by the names their GL_RENDERER string gives.
bool SoftwareRasteriser(const char* name) {
    // A substring is enough, since the driver may add details after the name.
    for (const char* known : {"llvmpipe", "softpipe", "Software Rasterizer"})
        if (std::strstr(name, known))
            return true;
    return false;
}

/// Whether the space-separated `list` holds `name` as a whole word.
bool HasWord(const char* list, const char* name) {
    std::size_t n = std::strlen(name);
    // A hit inside a longer name, such as one followed by "_", is passed over and the search
    // resumes one character on. Testing `at == list` first keeps at[-1] from reading before the
    // string.
    for (const char* at = std::strstr(list, name); at; at = std::strstr(at + 1, name))
        if ((at == list || at[-1] == ' ') && (at[n] == ' ' || at[n] == '\0'))
            return true;
    return false;
}

}  // namespace
#endif

RegionPresenter::RegionPresenter(SDL_Renderer* renderer) : renderer(renderer) {
#ifndef __EMSCRIPTEN__
    SDL_RendererInfo info{};
    const char* driver = SDL_GetCurrentVideoDriver();
    // The GL and GLX queries below act on the current context, so there must be one before they
    // are called.
    if (SDL_GetRendererInfo(renderer, &info) != 0 || !info.name || std::strcmp(info.name, "opengl") != 0 ||
        !driver || std::strcmp(driver, "x11") != 0 || !SDL_GL_GetCurrentContext())
        return;
    using GetString = const unsigned char* (*)(unsigned);
    using CurrentContext = void* (*)();
    using QueryContext = int (*)(void*, void*, int, int*);
    using QueryExtensions = const char* (*)(void*, int);
    auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    auto currentContext = reinterpret_cast<CurrentContext>(SDL_GL_GetProcAddress("glXGetCurrentContext"));
    auto queryContext = reinterpret_cast<QueryContext>(SDL_GL_GetProcAddress("glXQueryContext"));
    auto queryExtensions =
        reinterpret_cast<QueryExtensions>(SDL_GL_GetProcAddress("glXQueryExtensionsString"));
    auto display = reinterpret_cast<CurrentDisplay>(SDL_GL_GetProcAddress("glXGetCurrentDisplay"));
    auto drawable = reinterpret_cast<CurrentDrawable>(SDL_GL_GetProcAddress("glXGetCurrentDrawable"));
    auto copy = reinterpret_cast<CopySubBuffer>(SDL_GL_GetProcAddress("glXCopySubBufferMESA"));
    // A non-null address does not prove that GLX supports the call, so the extension list is still
    // checked below.
    if (!getString || !currentContext || !queryContext || !queryExtensions || !display || !drawable || !copy)
        return;
    const auto* name = reinterpret_cast<const char*>(getString(kGlRenderer));
    void* dpy = display();
    void* context = currentContext();
    // Extensions are listed per screen, so the context is asked for its own; glXQueryContext
    // returns 0 on success.
    int screen = 0;
    if (!name || !SoftwareRasteriser(name) || !dpy || !context || drawable() == 0 ||
        queryContext(dpy, context, kGlxScreen, &screen) != 0)
        return;
    const char* extensions = queryExtensions(dpy, screen);
    if (!extensions || !HasWord(extensions, "GLX_MESA_copy_sub_buffer"))
        return;
    // Set together after the last check, so a non-null copySubBuffer implies the other two.
    copySubBuffer = copy;
    currentDisplay = display;
    currentDrawable = drawable;
    engine::Log::Info(std::string("Frames draw and show only what changed (") + name + ")");
#endif
}

// Display and drawable are fetched at each call, so the copy follows whatever is current then.
void RegionPresenter::Present(const SDL_Rect& rect) {
    // SDL may still hold queued drawing; without the flush the copy could miss it.
    SDL_RenderFlush(renderer);
    int w = 0, h = 0;
    // The height is needed to flip the rectangle: in a height of 960, y 100 with height 50 starts
    // at 960 - 100 - 50 = 810 from the bottom.
    SDL_GetRendererOutputSize(renderer, &w, &h);
    // GL counts rows from the bottom.
    copySubBuffer(currentDisplay(), currentDrawable(), rect.x, h - rect.y - rect.h, rect.w, rect.h);
}

}  // namespace backend
