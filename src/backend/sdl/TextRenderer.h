// Text labels as textures: spans split into runs per font, words wrapped to
// the label's width (from the right for right-to-left text, whose code points
// already arrive in display order), each line aligned, the outline drawn under
// the glyphs. Textures are cached by content and pixel size; sizes are rounded
// up to steps so a label that scales smoothly is not re-rendered every frame.
// A frame's new labels can be queued first and laid out on worker threads,
// which share the fonts; the upload stays on the drawing thread.
#pragma once

#include <SDL.h>

#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "backend/sdl/FontLibrary.h"
#include "backend/sdl/LabelCache.h"
#include "backend/sdl/TextureCalls.h"
#include "engine/render/Rendering.h"

namespace backend {

struct TextImage {
    SDL_Texture* texture = nullptr;
    int width = 0, height = 0;  // pixels
    float pixelsPerUnit = 1;    // texture pixels per local unit of the label
    int pad = 0;                // clear border around the text, in pixels
};

class TextRenderer {
public:
    explicit TextRenderer(const TextureCalls& textures,
                          std::unique_ptr<FontLibrary> fonts = std::make_unique<FontLibrary>())
        : textures(textures), fonts(std::move(fonts)) {}
    ~TextRenderer();
    TextRenderer(const TextRenderer&) = delete;
    TextRenderer& operator=(const TextRenderer&) = delete;

    /// The label drawn with lines `linePixels` high on screen, in `color` (its alpha is applied when
    /// drawing).
    const TextImage* Render(const engine::TextLabel& label, engine::Color color, float linePixels);
    /// Frees textures that were not used for a while.
    void EndFrame();
    /// Asks for a label that Render will be called for this frame, with the same arguments.
    void Queue(const engine::TextLabel& label, engine::Color color, float linePixels);
    /// The layout work of everything queued; jobs may run on several threads at once (each passes
    /// its own slot number, which text layout does not need).
    void AddJobs(std::vector<std::function<void(int slot)>>& jobs);
    /// Turns the finished jobs into textures (on the drawing thread).
    void Upload();
    int CachedCount() const { return static_cast<int>(cache.size()); }
    /// Takes the labels laid out from now on from `cacheDir` when they were kept there under `stamp`,
    /// and keeps those it lays out there (LabelCache.h); "" stops it. Not while a frame's jobs run.
    void KeepDrawnLabelsIn(const std::string& cacheDir, const std::string& stamp) {
        labelCacheDir = cacheDir;
        labelStamp = stamp;
    }

private:
    struct Entry {
        TextImage image;
        long lastUsed = 0;
    };
    using Pixels = DrawnLabel;
    struct Pending {
        std::string key;
        const engine::TextLabel* label;
        engine::Color color;
        int step;
        Pixels pixels;
    };
    static std::string KeyOf(const engine::TextLabel& label, engine::Color color, int step);
    Pixels Layout(const engine::TextLabel& label, engine::Color color, int linePixels);
    /// The label as kept from an earlier start, or laid out (and kept) now.
    Pixels KeptOrLayout(const std::string& key, const engine::TextLabel& label, engine::Color color,
                        int step);
    Entry& Add(const std::string& key, const Pixels& pixels);

    const TextureCalls& textures;
    std::unique_ptr<FontLibrary> fonts;
    std::map<std::string, Entry> cache;
    std::deque<Pending> pending;
    long frame = 0;
    std::string labelCacheDir, labelStamp;
};

/// Pixel size rounded up to the next step of about 9 percent (at least `value`).
int SizeStep(float value);

}  // namespace backend
