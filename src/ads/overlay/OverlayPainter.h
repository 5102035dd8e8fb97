// Draws flat shapes and labels straight in screen pixels (origin at the bottom
// left) into a frame's render list, above the scene, whatever the scene's
// camera. The test-ad overlays are drawn with it; the labels it draws live in
// a pool the overlay keeps, one slot per text, so they outlive the frame.
#pragma once

#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "engine/input/InputEvent.h"
#include "engine/math/Math.h"
#include "engine/render/RenderList.h"
#include "engine/render/Rendering.h"

namespace ads::sdk {

/// A rectangle in screen pixels, origin at the bottom left.
struct PixelRect {
    float x = 0, y = 0, w = 0, h = 0;
    bool Contains(float px, float py) const { return px >= x && px <= x + w && py >= y && py <= y + h; }
    engine::Vector2 Centre() const { return {x + w * 0.5f, y + h * 0.5f}; }
};

/// What every overlay shares (test ads, the rating dialog, the native ad), so
/// they read as one family and press the same way.
namespace overlay {
inline const engine::Color kBackdrop = engine::Color::Hex(0x1f2430);
inline const engine::Color kCard = engine::Color::Hex(0xffffff);
inline const engine::Color kBadge = engine::Color::Hex(0xf9ab00);
inline const engine::Color kInk = engine::Color::Hex(0x202124);
inline const engine::Color kMuted = engine::Color::Hex(0x5f6368);
inline const engine::Color kBlue = engine::Color::Hex(0x1a73e8);

/// A part's colour while a finger holds it: a fifth darker.
inline engine::Color Held(engine::Color c, bool held) {
    return held ? engine::Color(c.r * 0.8f, c.g * 0.8f, c.b * 0.8f, c.a) : c;
}
inline bool IsPress(engine::InputEventType t) {
    return t == engine::InputEventType::PointerDown || t == engine::InputEventType::FingerDown;
}
inline bool IsRelease(engine::InputEventType t) {
    return t == engine::InputEventType::PointerUp || t == engine::InputEventType::FingerUp;
}
/// The overlays' tap rule over one frame's events: a press picks the target under it, a
/// release over the same target activates it, and a key press goes to `key`. It stops once
/// `shown()` turns false (an activation closed the overlay).
template <class HitTest, class Activate, class Key, class Shown>
void Taps(const std::vector<engine::InputEvent>& events, int& pressed, int none, HitTest hit,
          Activate activate, Key key, Shown shown) {
    for (const auto& e : events) {
        if (IsPress(e.type)) {
            pressed = hit(e.x, e.y);
        } else if (IsRelease(e.type)) {
            const int target = pressed;
            pressed = none;
            if (target != none && target == hit(e.x, e.y))
                activate(target);
        } else if (e.type == engine::InputEventType::KeyDown) {
            key(e.key);
        }
        if (!shown())
            break;
    }
}
/// About how wide `text` draws at `size` pixels a line: the painter cannot
/// measure, so a box that must hold one short word (a badge) takes this, with
/// characters of the wide scripts (CJK, kana, Hangul) a full size and others 0.6.
float ApproximateWidth(const std::string& text, float size);
/// A box width of at least `least` that holds `text` with `padding` on each side.
inline float FitWidth(const std::string& text, float size, float least, float padding) {
    float need = ApproximateWidth(text, size) + 2 * padding;
    return need > least ? need : least;
}
}  // namespace overlay

class LabelPool {
public:
    /// The label of slot `index`, made on first use.
    engine::TextLabel& Slot(std::size_t index);
    /// `text` made ready for slot `index`, for a text a player reads in their
    /// language: Arabic is joined and put in visual order, and the label drawn
    /// right to left, as every service label is. Kept until the slot's text changes.
    const std::string& Readable(std::size_t index, const std::string& text);

private:
    struct Entry {
        engine::TextLabel label;
        bool prepared = false;
        std::string source, readable;
    };
    std::deque<Entry> labels;
};

class OverlayPainter {
public:
    OverlayPainter(engine::RenderList& list, LabelPool& labels);

    void Rect(const PixelRect& r, engine::Color color, float cornerPixels = 0) const;
    void Circle(engine::Vector2 centre, float radius, engine::Color color) const;
    /// A picture (resource path) stretched over `r`.
    void Picture(const PixelRect& r, const std::string& texture) const;
    /// A label centred on `centre`, `size` pixels per line, wrapped at `maxWidth` pixels (0: no wrap).
    void Text(std::size_t slot, const std::string& text, engine::Vector2 centre, float size,
              engine::Color color, bool bold = false, float maxWidth = 0) const;

private:
    engine::Matrix At(engine::Vector2 centre) const;
    engine::RenderList& list;
    LabelPool& labels;
    engine::Matrix cameraToWorld;
};

}  // namespace ads::sdk
