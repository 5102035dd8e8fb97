// Drawing the render list with SDL's renderer (SdlRenderer.h).
#include "backend/sdl/SdlRenderer.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <functional>
#include <thread>
#include <vector>

#include "backend/sdl/FontLibrary.h"
#include "backend/sdl/PngFile.h"
#include "backend/sdl/SdlColor.h"
#include "engine/platform/Log.h"
#include "engine/platform/Threads.h"

namespace backend {

/// Places local rectangles of an item on the screen, `scale` times the window size.
struct Placement {
    const engine::RenderList& list;
    const engine::Matrix& world;
    float scale;
    SDL_FPoint At(float x, float y) const {
        engine::Vector2 p = list.ToScreen(world.MultiplyPoint({x, y, 0}));
        return {p.x * scale, p.y * scale};
    }
    float Distance(SDL_FPoint a, SDL_FPoint b) const { return std::hypot(a.x - b.x, a.y - b.y); }
    /// On-screen pixel size of the item's rectangle.
    SDL_FPoint Size(const engine::DrawItem& item) const {
        float hw = item.size.x * 0.5f, hh = item.size.y * 0.5f;
        return {Distance(At(-hw, 0), At(hw, 0)), Distance(At(0, -hh), At(0, hh))};
    }
    /// On-screen height of one line of the item's label.
    float LinePixels(const engine::DrawItem& item) const {
        return item.label->fontSize * Distance(At(0, 0), At(0, 1));
    }
};

namespace {

constexpr int kMaxScreenshot = 8192;
constexpr unsigned kMaxWorkers = 6;

/// Runs `jobs` on up to `workers` threads, each passing its own slot; `meanwhile` runs on the calling
/// thread, which then helps with the jobs left under slot `workers`.
void RunJobs(const std::vector<std::function<void(int)>>& jobs, unsigned workers,
             const std::function<void()>& meanwhile) {
    std::atomic<std::size_t> next{0};
    auto work = [&](int slot) {
        for (std::size_t i = next++; i < jobs.size(); i = next++)
            jobs[i](slot);
    };
    std::vector<std::thread> threads;
    for (unsigned i = 0; i < workers; ++i)
        threads.emplace_back(work, static_cast<int>(i));
    meanwhile();
    work(static_cast<int>(workers));
    for (std::thread& t : threads)
        t.join();
}

}  // namespace

void SdlRenderer::ChoosePipeline() {
    // SDL's OpenGL renderer compiles a dozen shader programs of its own as it starts (for YUV
    // video among others): 14 ms of a software rasteriser's start. Its fixed pipeline draws what
    // the game draws (tinted, blended RGBA textures) pixel for pixel the same; the texture calls
    // (TextureCalls.h) keep it from losing texturing. The environment's SDL_RENDER_OPENGL_SHADERS
    // still decides.
    SDL_SetHint(SDL_HINT_RENDER_OPENGL_SHADERS, "0");
}

SDL_Renderer* SdlRenderer::Make(SDL_Window* window, std::string& error) {
    SDL_Renderer* renderer = SDL_CreateRenderer(
        window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC | SDL_RENDERER_TARGETTEXTURE);
    if (!renderer)
        renderer = SDL_CreateRenderer(window, -1, 0);
    if (!renderer)
        error = SDL_GetError();
    return renderer;
}

SdlRenderer::SdlRenderer(SDL_Renderer* renderer, std::unique_ptr<FontLibrary> fonts, bool cacheStillItems,
                         bool changedPartOnly)
    : handle{renderer},
      renderer(renderer),
      cacheStillItems(cacheStillItems),
      fontLibrary(fonts.get()),
      textures(renderer),
      sprites(textures),
      text(textures, std::move(fonts)),
      regions(changedPartOnly ? renderer : nullptr) {}

bool SdlRenderer::Draw(const engine::RenderList& list, bool force) {
    // A frame that would show the same pixels again is not drawn: a still
    // scene then costs almost nothing (the frame pacing sleeps instead).
    if (!force && shown.Same(list))
        return false;
    Prepare(list, 1.0f);
    if (!regions.Ready()) {
        DrawList(list, 1.0f, true);
        SDL_RenderPresent(renderer);
        shown.Remember(list);
        return true;
    }
    // The window still shows the frame before, in its back buffer too: only the rectangle its
    // changed items covered, before and now, is drawn again (everything that lies there, in
    // order), and only that rectangle is put on screen.
    std::size_t n = list.items.size();
    std::size_t same = shown.SamePrefix(list), sameAtEnd = shown.SameSuffix(list, same);
    // Between the first and the last change, the items of a frame of as many items are compared
    // one by one; when some came or went, all of them count as changed.
    std::size_t m = shown.List().items.size();
    changedItems.assign(n, 0);
    for (std::size_t i = same; i + sameAtEnd < n; ++i)
        changedItems[i] = n != m || !shown.SameAt(list, i, i) ? 1 : 0;
    SDL_Rect whole{0, 0, list.screenWidth, list.screenHeight}, rect = whole;
    bool part = !force && ChangedRect(list, same, sameAtEnd, rect);
    drawnBoxes.assign(n, {});
    visited.assign(n, 0);
    recording = true;
    if (part && rect.w > 0 && rect.h > 0) {
        DrawList(list, 1.0f, false, nullptr, &rect);
        // A label's box is estimated before it is drawn; one that came out wider than that is
        // drawn again with the whole frame.
        part = DrawnWithin(list, same, n - sameAtEnd, rect);
    } else if (part) {
        // What changed paints nothing (it turned invisible or left the window, as it did before).
        for (std::size_t i = same; i + sameAtEnd < n; ++i)
            visited[i] = visited[i] || changedItems[i];
    }
    if (!part) {
        rect = whole;
        drawnBoxes.assign(n, {});
        visited.assign(n, 0);
        // A forced frame is swapped, and the frame after it drawn whole again: it may show the
        // still items from their picture, as frames did before any was drawn in part.
        DrawList(list, 1.0f, force);
    }
    recording = false;
    KeepDrawnBoxes(list, same, sameAtEnd);
    // The driver sizes the back buffer again only at a swap: a frame that is forced (the first,
    // or the window resized or exposed) or drawn at another size is swapped, and as the back
    // buffer is undefined after that the next frame is drawn whole.
    const engine::RenderList& before = shown.List();
    if (force || before.screenWidth != list.screenWidth || before.screenHeight != list.screenHeight) {
        SDL_RenderPresent(renderer);
        boxesKnown = false;
    } else if (rect.w > 0 && rect.h > 0) {
        regions.Present(rect);
    }
    shown.Remember(list);
    return true;
}

/// The window rectangle that changed items paint, before and now; false when it cannot be told
/// (no frame drawn before that it can be compared with). Empty when nothing that changed paints.
bool SdlRenderer::ChangedRect(const engine::RenderList& list, std::size_t same, std::size_t sameAtEnd,
                              SDL_Rect& rect) {
    std::size_t n = list.items.size(), m = shown.List().items.size();
    if (!boxesKnown || !shown.Remembered(list) || shownBoxes.size() != m)
        return false;
    engine::Overdraw::Box changed{};
    bool any = false;
    auto add = [&](const engine::Overdraw::Box& b) {
        if (b.Empty())
            return;
        changed = any ? changed.Union(b) : b;
        any = true;
    };
    for (std::size_t i = same; i + sameAtEnd < m; ++i)
        if (n != m || changedItems[i])
            add(shownBoxes[i]);
    for (std::size_t i = same; i + sameAtEnd < n; ++i) {
        engine::Overdraw::Box b;
        if (changedItems[i] && list.items[i].color.a > 0 &&
            engine::Overdraw::PaintedBox(list, list.items[i], b))
            add(b);
    }
    if (!any) {
        rect = {0, 0, 0, 0};
        return true;
    }
    int left = std::max(0, static_cast<int>(std::floor(changed.left)));
    int top = std::max(0, static_cast<int>(std::floor(changed.top)));
    int right = std::min(list.screenWidth, static_cast<int>(std::ceil(changed.right)));
    int bottom = std::min(list.screenHeight, static_cast<int>(std::ceil(changed.bottom)));
    rect = {left, top, std::max(0, right - left), std::max(0, bottom - top)};
    return true;
}

/// Whether the items from `from` to `to` of the frame just drawn painted inside `rect` only.
bool SdlRenderer::DrawnWithin(const engine::RenderList& list, std::size_t from, std::size_t to,
                              const SDL_Rect& rect) const {
    float w = static_cast<float>(list.screenWidth), h = static_cast<float>(list.screenHeight);
    for (std::size_t i = from; i < to; ++i) {
        if (!changedItems[i])
            continue;  // drawn as it was, and only inside the rectangle
        const engine::Overdraw::Box& drawn = drawnBoxes[i];
        engine::Overdraw::Box b{std::max(drawn.left, 0.0f), std::max(drawn.top, 0.0f),
                                std::min(drawn.right, w), std::min(drawn.bottom, h)};
        if (b.Empty())
            continue;
        if (b.left < static_cast<float>(rect.x) || b.top < static_cast<float>(rect.y) ||
            b.right > static_cast<float>(rect.x + rect.w) || b.bottom > static_cast<float>(rect.y + rect.h))
            return false;
    }
    return true;
}

/// Keeps what each item of the frame just drawn painted; the items shown from the picture (not
/// drawn in this frame) painted what they painted in the frame before.
void SdlRenderer::KeepDrawnBoxes(const engine::RenderList& list, std::size_t same, std::size_t sameAtEnd) {
    std::size_t n = list.items.size(), m = shown.List().items.size();
    bool matched = shown.Remembered(list) && shownBoxes.size() == m;
    boxesKnown = true;
    for (std::size_t i = 0; i < n; ++i) {
        if (visited[i])
            continue;
        std::size_t j = i < same ? i : i + sameAtEnd >= n ? i + m - n : i;
        if (matched && j < m && shown.SameAt(list, i, j))
            drawnBoxes[i] = shownBoxes[j];
        else
            boxesKnown = false;  // not drawn, and nothing known of it: the next frame is drawn whole
    }
    std::swap(shownBoxes, drawnBoxes);
}

/// Adds a quad's screen box to the item being drawn, a pixel wider for filtering.
void SdlRenderer::Painted(float left, float top, float right, float bottom) {
    if (recordItem < 0)
        return;
    engine::Overdraw::Box& b = drawnBoxes[static_cast<std::size_t>(recordItem)];
    engine::Overdraw::Box q{left - 1, top - 1, right + 1, bottom + 1};
    b = b.right > b.left ? b.Union(q) : q;
}

void SdlRenderer::EndFrame() {
    sprites.EndFrame();
    text.EndFrame();
}

bool SdlRenderer::CaptureScreenshot(const std::string& path, int superSize, int windowWidth,
                                    int windowHeight) {
    engine::RenderList& lastList = shown.List();
    if (lastList.screenWidth <= 0 || lastList.screenHeight <= 0) {
        // Nothing drawn yet: the window shows its background.
        lastList.screenWidth = windowWidth;
        lastList.screenHeight = windowHeight;
    }
    int w = lastList.screenWidth, h = lastList.screenHeight;
    superSize = std::clamp(superSize, 1, std::max(1, kMaxScreenshot / std::max(w, h)));
    SDL_Surface* shot =
        SDL_CreateRGBSurfaceWithFormat(0, w * superSize, h * superSize, 32, SDL_PIXELFORMAT_RGBA32);
    if (!shot)
        return false;
    bool ok = false;
    SDL_Texture* target = textures.Create(SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET, shot->w, shot->h);
    if (target && SDL_SetRenderTarget(renderer, target) == 0) {
        Prepare(lastList, static_cast<float>(superSize));
        // At the window's size the picture of still items shows exactly what the window showed.
        DrawList(lastList, static_cast<float>(superSize), superSize == 1, target);
        ok = SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_RGBA32, shot->pixels, shot->pitch) == 0;
        SDL_SetRenderTarget(renderer, nullptr);
    } else {
        // No render targets: draw the frame again into the window and read it back, then scale.
        DrawList(lastList, 1.0f, true);
        SDL_Surface* frame = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
        ok = frame &&
             SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_RGBA32, frame->pixels, frame->pitch) ==
                 0 &&
             SDL_BlitScaled(frame, nullptr, shot, nullptr) == 0;
        SDL_FreeSurface(frame);
    }
    if (target)
        SDL_DestroyTexture(target);
    if (ok) {
        // What the window shows is opaque.
        auto* px = static_cast<Uint8*>(shot->pixels);
        for (int y = 0; y < shot->h; ++y)
            for (int x = 0; x < shot->w; ++x)
                px[y * shot->pitch + x * 4 + 3] = 255;
        std::string error;
        ok = WritePng(path, static_cast<const Uint8*>(shot->pixels), shot->w, shot->h, shot->pitch, error);
        if (!ok)
            engine::Log::Error("Screenshot " + path + " could not be written: " + error);
    } else {
        engine::Log::Error(std::string("Screenshot could not read the screen: ") + SDL_GetError());
    }
    SDL_FreeSurface(shot);
    return ok;
}

/// Makes the frame's new textures at once, their pixels on worker threads, so that a scene's
/// first frame (and the game's first one above all) is not held up by one label after another.
void SdlRenderer::Prepare(const engine::RenderList& list, float scale) {
    for (const engine::DrawItem& item : list.items) {
        if (item.color.a <= 0)
            continue;
        Placement at{list, item.world, scale};
        if (item.kind == engine::DrawItem::Kind::Text) {
            text.Queue(*item.label, item.color, at.LinePixels(item));
        } else if (!item.texture.empty()) {
            sprites.QueuePicture(item.texture);
        } else if (item.shape != engine::SpriteShape::Texture) {
            SDL_FPoint px = at.Size(item);
            if (px.x >= 0.5f && px.y >= 0.5f)
                sprites.QueueShape(item.shape, px.x, px.y, item.cornerRadius, item.ringWidth);
        }
    }
    // Labels first: they take longest.
    std::vector<std::function<void(int)>> jobs;
    text.AddJobs(jobs);
    sprites.AddJobs(jobs);
    unsigned workers =
        engine::kThreadsAvailable
            ? std::min({static_cast<unsigned>(jobs.size()), std::thread::hardware_concurrency(), kMaxWorkers})
            : 1;
    if (workers >= 2) {
        // The first frame's shaders compile in the GL driver meanwhile.
        RunJobs(jobs, workers - 1, [this] {
            if (!shadersWarm)
                WarmUpShaders();
        });
    } else {
        for (auto& job : jobs)
            job(0);
    }
    sprites.Upload();
    text.Upload();
}

/// Draws what every frame draws (textured, blended, tinted quads from power-of-two and other
/// textures) once, invisibly, so that the driver builds its shaders for them.
void SdlRenderer::WarmUpShaders() {
    shadersWarm = true;
    static const Uint8 clear[4 * 4 * 4] = {};
    for (int size : {4, 3}) {
        SDL_Texture* tex = textures.Create(SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, size, size);
        if (!tex)
            continue;
        textures.Update(tex, clear, size * 4);
        SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_BLEND);
        SDL_Color c{255, 255, 255, 0};
        SDL_Vertex v[4] = {
            {{0, 0}, c, {0, 0}}, {{2, 0}, c, {1, 0}}, {{2, 2}, c, {1, 1}}, {{0, 2}, c, {0, 1}}};
        static const int indices[6] = {0, 1, 2, 2, 3, 0};
        SDL_RenderGeometry(renderer, tex, v, 4, indices, 6);
        SDL_RenderFlush(renderer);
        SDL_DestroyTexture(tex);
    }
}

/// Draws the frame into the current target (`target`, null for the window). With `usePicture`,
/// the items the engine marked still come from the picture of them.
void SdlRenderer::DrawList(const engine::RenderList& list, float scale, bool usePicture, SDL_Texture* target,
                           const SDL_Rect* clip) {
    viewWidth = static_cast<float>(list.screenWidth) * scale;
    viewHeight = static_cast<float>(list.screenHeight) * scale;
    bool fromPicture = usePicture && cacheStillItems && list.usesPicture && PictureOfStillItems(list, target);
    // Set once the picture is ready: drawing it does not keep to the window's clip.
    if (clip)
        SDL_RenderSetClipRect(renderer, clip);
    SDL_Color bg = ToSdl(list.background);
    SDL_SetRenderDrawColor(renderer, bg.r, bg.g, bg.b, 255);
    if (fromPicture)
        SDL_RenderCopy(renderer, picture, clip, clip);
    else if (clip)
        SDL_RenderFillRect(renderer, clip);  // a clear would ignore the clip
    else
        SDL_RenderClear(renderer);
    DrawItems(list, scale, fromPicture ? Items::Others : Items::All);
    if (clip)
        SDL_RenderSetClipRect(renderer, nullptr);
}

void SdlRenderer::DrawItems(const engine::RenderList& list, float scale, Items which) {
    bool record = recording && drawnBoxes.size() == list.items.size();
    for (std::size_t i = 0; i < list.items.size(); ++i) {
        const engine::DrawItem& item = list.items[i];
        if ((which == Items::InPicture && !item.inPicture) || (which == Items::Others && item.inPicture))
            continue;
        if (record)
            visited[i] = 1;
        recordItem = record ? static_cast<long>(i) : -1;
        if (item.color.a <= 0)
            continue;
        if (item.kind == engine::DrawItem::Kind::Text)
            DrawText(list, item, scale);
        else
            DrawSprite(list, item, scale);
    }
    recordItem = -1;
}

/// The window-sized picture of the items the engine marked still, drawn again when the engine
/// changed them; false when the renderer cannot draw into textures. Drawing returns to `target`.
bool SdlRenderer::PictureOfStillItems(const engine::RenderList& list, SDL_Texture* target) {
    int w = list.screenWidth, h = list.screenHeight;
    if (pictureFailed || w <= 0 || h <= 0)
        return false;
    if (!picture || pictureWidth != w || pictureHeight != h) {
        if (picture)
            SDL_DestroyTexture(picture);
        picture = textures.Create(SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET, w, h);
        if (!picture) {
            pictureFailed = true;
            engine::Log::Info(std::string("Still items are drawn every frame: ") + SDL_GetError());
            return false;
        }
        // Copied pixel for pixel, opaque, over whatever the target held.
        SDL_SetTextureBlendMode(picture, SDL_BLENDMODE_NONE);
        textures.SetScaleMode(picture, SDL_ScaleModeNearest);
        pictureWidth = w;
        pictureHeight = h;
        pictureDrawn = -1;
    }
    if (pictureDrawn != list.pictureVersion) {
        if (SDL_SetRenderTarget(renderer, picture) != 0)
            return false;
        SDL_Color bg = ToSdl(list.background);
        SDL_SetRenderDrawColor(renderer, bg.r, bg.g, bg.b, 255);
        SDL_RenderClear(renderer);
        DrawItems(list, 1.0f, Items::InPicture);
        SDL_SetRenderTarget(renderer, target);
        pictureDrawn = list.pictureVersion;
    }
    return true;
}

void SdlRenderer::DrawSprite(const engine::RenderList& list, const engine::DrawItem& item, float scale) {
    Placement at{list, item.world, scale};
    float hw = item.size.x * 0.5f, hh = item.size.y * 0.5f;
    const SpriteTextures::PictureTexture* pictureTexture =
        item.texture.empty() ? nullptr : sprites.Picture(item.texture);
    if (pictureTexture && !pictureTexture->texture)
        return;  // a picture with nothing visible in it
    SDL_Texture* tex = pictureTexture ? pictureTexture->texture : nullptr;
    SDL_FPoint px{};  // a shape's size on screen, which its texture is made at
    if (!tex) {
        if (item.shape == engine::SpriteShape::Texture)
            return;
        px = at.Size(item);
        if (px.x < 0.5f || px.y < 0.5f)
            return;
        tex = sprites.Shape(item.shape, px.x, px.y, item.cornerRadius, item.ringWidth);
    }
    float x0 = -hw, x1 = hw, y0 = -hh, y1 = hh;
    float u0 = 0, u1 = 1, vTop = 0, vBottom = 1;
    float fill = std::clamp(item.fillAmount, 0.0f, 1.0f);
    if (fill <= 0)
        return;
    if (item.fillMethod == engine::FillMethod::Horizontal) {
        x1 = x0 + (x1 - x0) * fill;
        u1 = fill;
    } else {
        y1 = y0 + (y1 - y0) * fill;
        vTop = 1 - fill;
    }
    if (item.flipX) {
        u0 = 1 - u0;
        u1 = 1 - u1;
    }
    if (item.flipY) {
        vTop = 1 - vTop;
        vBottom = 1 - vBottom;
    }
    if (pictureTexture && !CutToPart(pictureTexture->part, x0, x1, u0, u1, y0, y1, vBottom, vTop))
        return;
    engine::ShapeOutline outline;
    if (!pictureTexture && fill >= 1.0f &&
        engine::OutlineOf(item.shape, item.ringWidth, 0.5f * std::min(px.x, px.y), outline)) {
        OutlineMesh(tex, at, outline, x0, y0, x1, y1, u0, vBottom, u1, vTop, ToSdl(item.color));
        return;
    }
    Quad(tex, at, x0, y0, x1, y1, u0, vBottom, u1, vTop, ToSdl(item.color));
}

/// Narrows a quad from `a0` to `a1` showing the picture from `t0` to `t1` (fractions of its width or
/// height, either way round) to the span `from` .. `from + size` that its texture holds, in that
/// texture's own coordinates; false when nothing of it is left.
bool SdlRenderer::CutSpan(float from, float size, float& a0, float& a1, float& t0, float& t1) {
    float lo = std::max(std::min(t0, t1), from), hi = std::min(std::max(t0, t1), from + size);
    if (lo >= hi || size <= 0)
        return false;
    float n0 = t0 <= t1 ? lo : hi, n1 = t0 <= t1 ? hi : lo;
    float span = a1 - a0, range = t1 - t0;
    float b0 = a0 + (n0 - t0) / range * span, b1 = a0 + (n1 - t0) / range * span;
    a0 = b0;
    a1 = b1;
    t0 = (n0 - from) / size;
    t1 = (n1 - from) / size;
    return true;
}
bool SdlRenderer::CutToPart(const SDL_FRect& part, float& x0, float& x1, float& u0, float& u1, float& y0,
                            float& y1, float& v0, float& v1) {
    if (part.x == 0 && part.y == 0 && part.w == 1 && part.h == 1)
        return true;
    return CutSpan(part.x, part.w, x0, x1, u0, u1) && CutSpan(part.y, part.h, y0, y1, v0, v1);
}

void SdlRenderer::DrawText(const engine::RenderList& list, const engine::DrawItem& item, float scale) {
    const engine::TextLabel& label = *item.label;
    Placement at{list, item.world, scale};
    const TextImage* image = text.Render(label, item.color, at.LinePixels(item));
    if (!image)
        return;
    float ppu = image->pixelsPerUnit;
    float pad = static_cast<float>(image->pad) / ppu;
    float tw = static_cast<float>(image->width) / ppu - 2 * pad;
    float th = static_cast<float>(image->height) / ppu - 2 * pad;
    float box = label.maxWidth > 0 ? label.maxWidth * 0.5f : 0.0f;
    float left = label.align == engine::TextAlign::Left     ? -box
                 : label.align == engine::TextAlign::Center ? -tw * 0.5f
                                                            : box - tw;
    float top = label.verticalAlign == engine::TextVerticalAlign::Top      ? 0.0f
                : label.verticalAlign == engine::TextVerticalAlign::Middle ? th * 0.5f
                                                                           : th;
    SDL_Color c{255, 255, 255, ToSdl(item.color).a};
    Quad(image->texture, at, left - pad, top - th - pad, left + tw + pad, top + pad, 0, 1, 1, 0, c);
}

/// A textured quad from local (x0, y0) to (x1, y1), y up; texture coordinates given at those corners.
void SdlRenderer::Quad(SDL_Texture* tex, const Placement& at, float x0, float y0, float x1, float y1,
                       float u0, float v0, float u1, float v1, SDL_Color color) {
    SDL_FPoint p[4] = {at.At(x0, y0), at.At(x1, y0), at.At(x1, y1), at.At(x0, y1)};
    float minX = p[0].x, maxX = p[0].x, minY = p[0].y, maxY = p[0].y;
    for (const SDL_FPoint& q : p) {
        minX = std::min(minX, q.x);
        maxX = std::max(maxX, q.x);
        minY = std::min(minY, q.y);
        maxY = std::max(maxY, q.y);
    }
    if (maxX < 0 || maxY < 0 || minX > viewWidth || minY > viewHeight)
        return;
    Painted(minX, minY, maxX, maxY);
    SDL_Vertex v[4] = {
        {p[0], color, {u0, v0}}, {p[1], color, {u1, v0}}, {p[2], color, {u1, v1}}, {p[3], color, {u0, v1}}};
    static const int indices[6] = {0, 1, 2, 2, 3, 0};
    SDL_RenderGeometry(renderer, tex, v, 4, indices, 6);
}

/// The part of the quad from (x0, y0) to (x1, y1) inside `outline`, textured as the whole quad
/// would be: a fan round the centre, or for a ring the band between its two polygons.
void SdlRenderer::OutlineMesh(SDL_Texture* tex, const Placement& at, const engine::ShapeOutline& outline,
                              float x0, float y0, float x1, float y1, float u0, float v0, float u1, float v1,
                              SDL_Color color) {
    SDL_Vertex v[17];
    auto vertex = [&](engine::Vector2 n) {
        float fx = (n.x + 1) * 0.5f, fy = (n.y + 1) * 0.5f;
        SDL_FPoint p = at.At(x0 + (x1 - x0) * fx, y0 + (y1 - y0) * fy);
        return SDL_Vertex{p, color, {u0 + (u1 - u0) * fx, v0 + (v1 - v0) * fy}};
    };
    int indices[48];
    int count = 0;
    for (int i = 0; i < 8; ++i)
        v[i] = vertex(outline.outer[i]);
    if (outline.hasHole) {
        for (int i = 0; i < 8; ++i)
            v[8 + i] = vertex(outline.inner[i]);
        for (int i = 0; i < 8; ++i) {
            int next = (i + 1) % 8;
            for (int k : {i, next, 8 + next, 8 + next, 8 + i, i})
                indices[count++] = k;
        }
    } else {
        v[8] = vertex({0, 0});
        for (int i = 0; i < 8; ++i)
            for (int k : {8, i, (i + 1) % 8})
                indices[count++] = k;
    }
    int vertices = outline.hasHole ? 16 : 9;
    float minX = v[0].position.x, maxX = minX, minY = v[0].position.y, maxY = minY;
    for (int i = 1; i < vertices; ++i) {
        minX = std::min(minX, v[i].position.x);
        maxX = std::max(maxX, v[i].position.x);
        minY = std::min(minY, v[i].position.y);
        maxY = std::max(maxY, v[i].position.y);
    }
    Painted(minX, minY, maxX, maxY);
    SDL_RenderGeometry(renderer, tex, v, vertices, indices, count);
}

}  // namespace backend
