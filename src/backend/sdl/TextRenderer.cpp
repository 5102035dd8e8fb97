// Text layout and rendering with SDL2_ttf.
#include "backend/sdl/TextRenderer.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <tuple>
#include <vector>

#include "backend/sdl/RichText.h"
#include "backend/sdl/SdlColor.h"
#include "backend/sdl/TextLayout.h"

namespace backend {

namespace {

constexpr long kKeepFrames = 300;
// Layout gives no pixels for a label that would exceed this in either direction, so it is not
// drawn at all.
constexpr int kMaxTexture = 4096;

/// The fonts as the layout measures them: each run's font opened once per layout.
class FontMeasurer final : public TextMeasurer {
public:
    FontMeasurer(FontLibrary& fonts, const std::string& familyHint) : fonts(fonts), familyHint(familyHint) {}
    const FontFace* FaceFor(char32_t cp, bool bold) override { return fonts.FaceFor(cp, bold, familyHint); }
    int Width(const TextRun& run) override {
        OpenedFont* font = FontOf(run);
        return font ? font->Width(run.text) : 0;
    }
    /// The font the run is drawn with (null when it has none), `outline` pixels thick for its outline.
    OpenedFont* FontOf(const TextRun& run, int outline = 0) {
        int style = (run.bold ? TTF_STYLE_BOLD : 0) | (run.italic ? TTF_STYLE_ITALIC : 0);
        // The outline thickness is part of the key, as a run's outline and its fill need
        // separately opened fonts. A font that could not be opened is remembered as null and not
        // tried again.
        auto key = std::make_tuple(run.face, run.point, style, outline);
        auto it = opened.find(key);
        if (it == opened.end())
            it = opened.emplace(key, fonts.Open(run.face, run.point, style, outline)).first;
        return it->second;
    }

private:
    FontLibrary& fonts;
    // Only a reference: the label's font name must outlive the measurer.
    const std::string& familyHint;
    std::map<std::tuple<const FontFace*, int, int, int>, OpenedFont*> opened;
};

/// Premultiplied float canvas the glyph images are blended into.
/// A label's pixels while its glyphs are drawn: premultiplied RGBA, 8 bits a channel, the same
/// bytes that later become the texture (4 bytes a pixel, where float channels took 16 and a copy).
struct Buffer {
    int w, h;
    std::vector<Uint8> px;
    Buffer(int w, int h) : w(w), h(h), px(std::size_t(w) * h * 4, 0) {}
    void Blend(SDL_Surface* s, int x0, int y0, engine::Color c) {
        if (!s)
            return;
        // `s` stays the caller's to free; only a converted copy is freed here.
        SDL_Surface* argb = s->format->format == SDL_PIXELFORMAT_ARGB8888
                                ? s
                                : SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_ARGB8888, 0);
        if (!argb)
            return;
        const int cr = ColorByte(c.r), cg = ColorByte(c.g), cb = ColorByte(c.b), ca = ColorByte(c.a);
        SDL_LockSurface(argb);
        for (int y = 0; y < argb->h; ++y) {
            int ty = y0 + y;
            if (ty < 0 || ty >= h)
                continue;
            const auto* row =
                reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(argb->pixels) + y * argb->pitch);
            for (int x = 0; x < argb->w; ++x) {
                int tx = x0 + x;
                if (tx < 0 || tx >= w)
                    continue;
                // Only the glyph's alpha is read; the colour comes from `c` alone, and its alpha
                // scales the coverage.
                int a = (static_cast<int>(row[x] >> 24) * ca + 127) / 255;
                if (a <= 0)
                    continue;
                Uint8* d = &px[(std::size_t(ty) * w + tx) * 4];
                int keep = 255 - a;
                // Source-over on premultiplied values, rounded to nearest. White at a = 128 on a
                // clear pixel gives 128 in every channel; black at 128 over that leaves colour 64
                // and alpha 192. As `keep` is 255 - a, the sums cannot pass 255.
                d[0] = static_cast<Uint8>((cr * a + d[0] * keep + 127) / 255);
                d[1] = static_cast<Uint8>((cg * a + d[1] * keep + 127) / 255);
                d[2] = static_cast<Uint8>((cb * a + d[2] * keep + 127) / 255);
                d[3] = static_cast<Uint8>(a + (d[3] * keep + 127) / 255);
            }
        }
        SDL_UnlockSurface(argb);
        if (argb != s)
            SDL_FreeSurface(argb);
    }
};

}  // namespace

// Rounds a size up to the next eighth of an octave, about 9% apart, so a label that grows smoothly
// is not laid out anew for each pixel. 30 gives 32, 33 gives 35, and the small offsets keep an
// exact 32 at 32. Apply it once only: a step put in again can move up, as 35 gives 39.
int SizeStep(float value) {
    value = std::clamp(value, 4.0f, 1024.0f);
    float k = std::ceil(std::log2(value) * 8.0f - 1e-4f);
    return static_cast<int>(std::ceil(std::exp2(k / 8.0f) - 1e-3f));
}

// Must run while the renderer still exists, since SDL frees a renderer's textures along with it.
TextRenderer::~TextRenderer() {
    for (auto& [key, e] : cache)
        if (e.image.texture)
            SDL_DestroyTexture(e.image.texture);
}

// Looks for stale labels only on every 60th frame, so a texture goes 301 to 360 frames after its
// last use.
void TextRenderer::EndFrame() {
    ++frame;
    if (frame % 60 != 0)
        return;
    for (auto it = cache.begin(); it != cache.end();) {
        if (frame - it->second.lastUsed > kKeepFrames) {
            if (it->second.image.texture)
                SDL_DestroyTexture(it->second.image.texture);
            it = cache.erase(it);
        } else {
            ++it;
        }
    }
}

namespace {

// Render and Queue share this test so that they agree on what is worth laying out. It also keeps a
// `fontSize` of 0 out of the divisions in KeyOf and Render.
bool Drawable(const engine::TextLabel& label, float linePixels) {
    return !label.text.empty() && label.fontSize > 0 && linePixels >= 1;
}

}  // namespace

// The width limit enters relative to the font size, so one label in two units gets one key: size
// 20 with limit 100 and size 0.2 with limit 1 both give 5000. Anything new that changes a label's
// pixels has to be added here, or labels that differ in it would share an image.
std::string TextRenderer::KeyOf(const engine::TextLabel& label, engine::Color color, int step) {
    std::string key = label.text;
    key += '\x1f' + label.font + '\x1f' + std::to_string(step) + '\x1f' +
           std::to_string(std::lround(label.maxWidth / label.fontSize * 1000)) + '\x1f' +
           std::to_string(std::lround(label.lineSpacing * 100)) + '\x1f';
    key += static_cast<char>('0' + label.rightToLeft + 2 * label.richText + 4 * label.bold);
    key += static_cast<char>('0' + static_cast<int>(label.align));
    // Colour bytes can be 0, so the key may hold null characters and must not be handled as a C
    // string.
    for (float v : {color.r, color.g, color.b, label.outlineColor.r, label.outlineColor.g,
                    label.outlineColor.b, label.outlineColor.a})
        key += static_cast<char>(ColorByte(v));
    return key;
}

// The image returned lives in the cache until EndFrame drops it. Its `pixelsPerUnit` is rewritten
// by the next Render that finds the same entry, so read it before asking for another label.
const TextImage* TextRenderer::Render(const engine::TextLabel& label, engine::Color color, float linePixels) {
    if (!Drawable(label, linePixels))
        return nullptr;
    int step = SizeStep(linePixels);
    std::string key = KeyOf(label, color, step);
    auto it = cache.find(key);
    // A label that was not queued is laid out right here on a miss. One that yields no texture
    // keeps its empty entry, so it is not laid out again every frame while it is asked for.
    Entry& e = it != cache.end() ? it->second : Add(key, KeptOrLayout(key, label, color, step));
    e.lastUsed = frame;
    // Labels of different units share a texture when text and pixel size agree
    // (the loader's title in world units, the menu's in canvas pixels): the
    // scale belongs to the label asking, not to the one first drawn.
    e.image.pixelsPerUnit = static_cast<float>(step) / label.fontSize;
    return e.image.texture ? &e.image : nullptr;
}

void TextRenderer::Queue(const engine::TextLabel& label, engine::Color color, float linePixels) {
    if (!Drawable(label, linePixels))
        return;
    int step = SizeStep(linePixels);
    std::string key = KeyOf(label, color, step);
    if (cache.count(key))
        return;
    // The same label may be queued several times in a frame; a second Pending would repeat the
    // work and make Upload replace the first texture without destroying it.
    for (const Pending& p : pending)
        if (p.key == key)
            return;
    // Keeps the label's address, not a copy: the label must stay alive and unchanged until its job
    // has run.
    pending.push_back({key, &label, color, step, {}});
}

// Each job writes only its own entry's pixels. The jobs hold references into `pending`, so nothing
// may be queued or uploaded until they have all finished.
void TextRenderer::AddJobs(std::vector<std::function<void(int slot)>>& jobs) {
    for (Pending& p : pending)
        jobs.push_back([this, &p](int) { p.pixels = KeptOrLayout(p.key, *p.label, p.color, p.step); });
}

// Call it after every job is done: an entry whose job has not run has no pixels and would be
// cached as a label with nothing to draw.
void TextRenderer::Upload() {
    for (const Pending& p : pending)
        Add(p.key, p.pixels);
    pending.clear();
}

// The key must not have a texture yet, because the old one would be overwritten here and not
// destroyed.
TextRenderer::Entry& TextRenderer::Add(const std::string& key, const Pixels& pixels) {
    Entry& e = cache[key];
    e.lastUsed = frame;
    if (pixels.rgba.empty())
        return e;
    SDL_Texture* tex =
        textures.Create(SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, pixels.width, pixels.height);
    if (!tex)
        return e;
    textures.Update(tex, pixels.rgba.data(), pixels.width * 4);
    SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_BLEND);
    e.image = {tex, pixels.width, pixels.height, pixels.pixelsPerUnit, pixels.pad};
    return e;
}

// The kept pixels are tried first, and a fresh layout is handed over for keeping under the same
// stamp and key. It makes no texture, so a job can run it before Upload.
TextRenderer::Pixels TextRenderer::KeptOrLayout(const std::string& key, const engine::TextLabel& label,
                                                engine::Color color, int step) {
    Pixels pixels;
    if (LoadCachedLabel(labelCacheDir, labelStamp, key, pixels))
        return pixels;
    pixels = Layout(label, color, step);
    StoreCachedLabel(labelCacheDir, labelStamp, key, pixels);
    return pixels;
}

TextRenderer::Pixels TextRenderer::Layout(const engine::TextLabel& label, engine::Color color,
                                          int linePixels) {
    float perPoint = fonts->LineHeightPerPoint();
    bool outlined = label.outlineColor.a > 0;
    // An outline is 6% of the line height, at least one pixel: a 40-pixel line gets 2, and with it
    // a `pad` of 4 on each side.
    int outline = outlined ? std::max(1, static_cast<int>(std::lround(linePixels * 0.06f))) : 0;

    FontMeasurer measurer(*fonts, label.font);
    TextLayoutOptions options;
    options.linePixels = linePixels;
    options.lineHeightPerPoint = perPoint;
    options.fontSize = label.fontSize;
    options.maxWidth = label.maxWidth;
    options.rightToLeft = label.rightToLeft;
    options.align = label.align;
    options.lineSpacing = label.lineSpacing;
    options.color = color;
    TextBlock block =
        LayOutText(ParseRichText(label.text, label.richText, label.bold, label.fontSize), options, measurer);
    const int blockWidth = block.width;
    const float blockHeight = block.height;
    const float pixelsPerUnit = block.pixelsPerUnit;
    int pad = outline + 2;
    int w = blockWidth + 2 * pad, h = static_cast<int>(std::ceil(blockHeight)) + 2 * pad;
    if (blockWidth <= 0 || w > kMaxTexture || h > kMaxTexture)
        return {};

    Buffer buffer(w, h);
    const FontFace* mainFace = fonts->FaceFor(U'A', false, label.font);
    // All outlines are drawn before any fill, so the outline of one run or line never covers the
    // letters of its neighbour.
    for (int pass = outlined ? 0 : 1; pass < 2; ++pass) {
        for (const TextLine& line : block.lines) {
            float lineHeight = static_cast<float>(linePixels) * line.scale;
            int linePoint = std::max(1, static_cast<int>(std::lround(lineHeight / perPoint)));
            OpenedFont* metrics = fonts->Open(mainFace, linePoint, 0, 0);
            int ascent = metrics ? metrics->Ascent() : linePoint;
            int descent = metrics ? metrics->Descent() : 0;
            // Centres the main face's ascent and descent in the line, so runs in other faces share
            // one baseline. SDL_ttf gives the descent as a negative number: with a line of 40,
            // ascent 30 and descent -8 the text is 38 high, and the baseline lies 1 + 30 below the
            // line's top.
            float baseline = static_cast<float>(pad) + line.top +
                             (lineHeight - static_cast<float>(ascent - descent)) * 0.5f +
                             static_cast<float>(ascent);
            int x = pad + line.x;
            for (const TextRun& p : line.runs) {
                OpenedFont* font = measurer.FontOf(p);
                // A run without a font was measured as 0 wide, so skipping it leaves the following
                // runs in place.
                if (!font || p.text.empty())
                    continue;
                int y = static_cast<int>(std::lround(baseline)) - font->Ascent();
                if (pass == 0) {
                    OpenedFont* of = measurer.FontOf(p, outline);
                    SDL_Surface* s = of ? of->Render(p.text) : nullptr;
                    // The outlined image is larger by `outline` on each side, so it starts that
                    // much further up and left to lie evenly around the fill.
                    buffer.Blend(s, x - outline, y - outline, label.outlineColor);
                    SDL_FreeSurface(s);
                } else {
                    SDL_Surface* s = font->Render(p.text);
                    buffer.Blend(s, x, y, p.color);
                    SDL_FreeSurface(s);
                }
                x += p.width;
            }
        }
    }

    // Straight alpha for the texture; clear pixels keep the text colour so filtering adds no dark fringe.
    const Uint8 clear[3] = {ColorByte(color.r), ColorByte(color.g), ColorByte(color.b)};
    std::vector<Uint8>& pixels = buffer.px;
    // Undoes the premultiplication in place, rounding to nearest: colour 64 at alpha 128 becomes
    // (64 * 255 + 64) / 128 = 128.
    for (std::size_t i = 0; i < pixels.size(); i += 4) {
        int a = pixels[i + 3];
        for (int k = 0; k < 3; ++k)
            pixels[i + k] =
                a > 0 ? static_cast<Uint8>(std::min(255, (pixels[i + k] * 255 + a / 2) / a)) : clear[k];
    }
    Pixels out{std::move(pixels), w, h, pixelsPerUnit, pad};
    return out;
}

}  // namespace backend
