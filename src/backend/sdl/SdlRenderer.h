// Drawing the engine's render list into the window: SDL's renderer, the
// textures of pictures, shapes and labels (made on worker threads, uploaded on
// this one), each item as a textured quad, the picture of the items the engine
// marks still, frames that would show the same pixels again left out, only
// the changed part of a frame drawn where the window keeps its pixels
// (RegionPresenter), and screenshots of the last frame drawn.
#pragma once

#include <SDL.h>

#include <memory>
#include <string>
#include <vector>

#include "backend/sdl/RegionPresenter.h"
#include "backend/sdl/SpriteTextures.h"
#include "backend/sdl/TextRenderer.h"
#include "backend/sdl/TextureCalls.h"
#include "engine/render/FrameSnapshot.h"
#include "engine/render/Overdraw.h"
#include "engine/render/RenderList.h"
#include "engine/render/ShapeOutline.h"

namespace backend {

class FontLibrary;
struct Placement;

class SdlRenderer {
public:
    /// Asks SDL for the fixed pipeline on OpenGL (before the window and the renderer are made).
    static void ChoosePipeline();
    /// The accelerated renderer with vsync and render targets, else any; null with `error`.
    static SDL_Renderer* Make(SDL_Window* window, std::string& error);

    /// Takes over `renderer`, drawing with `fonts`. With `changedPartOnly`, where the window keeps
    /// its pixels between frames only the part of a frame that changed is drawn and shown.
    SdlRenderer(SDL_Renderer* renderer, std::unique_ptr<FontLibrary> fonts, bool cacheStillItems,
                bool changedPartOnly = true);
    SdlRenderer(const SdlRenderer&) = delete;
    SdlRenderer& operator=(const SdlRenderer&) = delete;

    /// Draws and presents `list`, unless it would show what the last frame showed and nothing
    /// `forces` it; whether it was drawn.
    bool Draw(const engine::RenderList& list, bool force);
    /// Whether frames show only their changed part: presenting then never waits for vsync.
    bool DrawsChangedPartOnly() const { return regions.Ready(); }
    /// Ends the frame for the caches of pictures and labels (drawn or not).
    void EndFrame();
    /// The driver lost what render targets held: the picture of still items is drawn again, and
    /// the next frame whole.
    void TargetsLost() {
        pictureDrawn = -1;
        boxesKnown = false;
    }
    /// The last frame drawn again `superSize` times the window's size into a PNG at `path`; before
    /// any frame, the window's background at its size.
    bool CaptureScreenshot(const std::string& path, int superSize, int windowWidth, int windowHeight);
    FontLibrary& Fonts() { return *fontLibrary; }
    /// Pictures decoded from now on are kept decoded in `dir` for the next start (PictureCache.h);
    /// "" stops it.
    void KeepDecodedPicturesIn(const std::string& dir) { sprites.KeepDecodedIn(dir); }
    void KeepDrawnLabelsIn(const std::string& dir, const std::string& stamp) {
        text.KeepDrawnLabelsIn(dir, stamp);
    }

private:
    enum class Items { All, InPicture, Others };

    void Prepare(const engine::RenderList& list, float scale);
    void WarmUpShaders();
    void DrawList(const engine::RenderList& list, float scale, bool usePicture, SDL_Texture* target = nullptr,
                  const SDL_Rect* clip = nullptr);
    bool ChangedRect(const engine::RenderList& list, std::size_t same, std::size_t sameAtEnd, SDL_Rect& rect);
    bool DrawnWithin(const engine::RenderList& list, std::size_t from, std::size_t to,
                     const SDL_Rect& rect) const;
    void KeepDrawnBoxes(const engine::RenderList& list, std::size_t same, std::size_t sameAtEnd);
    void Painted(float left, float top, float right, float bottom);
    void DrawItems(const engine::RenderList& list, float scale, Items which);
    bool PictureOfStillItems(const engine::RenderList& list, SDL_Texture* target);
    void DrawSprite(const engine::RenderList& list, const engine::DrawItem& item, float scale);
    static bool CutSpan(float from, float size, float& a0, float& a1, float& t0, float& t1);
    static bool CutToPart(const SDL_FRect& part, float& x0, float& x1, float& u0, float& u1, float& y0,
                          float& y1, float& v0, float& v1);
    void DrawText(const engine::RenderList& list, const engine::DrawItem& item, float scale);
    void Quad(SDL_Texture* tex, const Placement& at, float x0, float y0, float x1, float y1, float u0,
              float v0, float u1, float v1, SDL_Color color);
    void OutlineMesh(SDL_Texture* tex, const Placement& at, const engine::ShapeOutline& outline, float x0,
                     float y0, float x1, float y1, float u0, float v0, float u1, float v1, SDL_Color color);

    /// Destroys the renderer after the textures of every other member are gone.
    struct Handle {
        SDL_Renderer* renderer;
        ~Handle() { SDL_DestroyRenderer(renderer); }
    } handle;
    SDL_Renderer* renderer;
    bool cacheStillItems;
    FontLibrary* fontLibrary;        // owned by `text`
    SDL_Texture* picture = nullptr;  // of the still items (destroyed with the renderer)
    int pictureWidth = 0, pictureHeight = 0;
    long pictureDrawn = -1;  // the engine's picture version it shows
    bool pictureFailed = false;
    bool shadersWarm = false;
    float viewWidth = 0, viewHeight = 0;
    TextureCalls textures;
    SpriteTextures sprites;
    TextRenderer text;
    engine::FrameSnapshot shown;
    // What each item of a frame painted, in window pixels, for the next frame to know what it has
    // to draw over: recorded as the quads are drawn, carried over for the items shown from the
    // picture. `shownBoxes` are those of `shown`'s items.
    RegionPresenter regions;
    std::vector<engine::Overdraw::Box> shownBoxes, drawnBoxes;
    std::vector<char> visited;       // the items of the frame drawn (into the window or the picture)
    std::vector<char> changedItems;  // the items of the frame that differ from the frame before
    bool boxesKnown = false;
    bool recording = false;  // while Draw draws a frame
    long recordItem = -1;    // the item whose quads are being drawn, while a frame is recorded
};

}  // namespace backend
