// Screen pixels to the world the frame is drawn in: undo the camera's view,
// with one local unit per pixel.
#include "ads/overlay/OverlayPainter.h"

#include "localization/TextFixing.h"

namespace ads::sdk {

// Walks the UTF-8 text one character at a time, without checking that it is well formed. At size
// 20, "Ad" gives 2 × 0.6 × 20 = 24, while two CJK characters give 40.
float overlay::ApproximateWidth(const std::string& text, float size) {
    float width = 0;
    for (std::size_t i = 0; i < text.size();) {
        // Plain char may be signed, and bytes from 0x80 up would then compare as negative and pass
        // for ASCII.
        auto c = static_cast<unsigned char>(text[i]);
        std::size_t length = c < 0x80 ? 1 : c < 0xe0 ? 2 : c < 0xf0 ? 3 : 4;
        // From U+1100 on (0xe1 0x84 and above), counting symbols there as wide too.
        bool below1100 =
            c == 0xe0 || (c == 0xe1 && i + 1 < text.size() && static_cast<unsigned char>(text[i + 1]) < 0x84);
        bool wide = length >= 3 && !below1100;
        width += (wide ? 1.0f : 0.6f) * size;
        // A sequence cut off at the end of the text moves i past the size, which simply ends the
        // loop.
        i += length;
    }
    return width;
}

// Growing a deque at its end leaves references to existing elements valid. Draw items keep
// pointers to these labels, so a vector, which moves its elements as it grows, would break them.
engine::TextLabel& LabelPool::Slot(std::size_t index) {
    while (labels.size() <= index)
        labels.emplace_back();
    return labels[index].label;
}

const std::string& LabelPool::Readable(std::size_t index, const std::string& text) {
    Slot(index);
    Entry& e = labels[index];
    // The prepared flag makes the first call do the work even for an empty text, which already
    // equals the initial source. Later calls with the same text skip the shaping.
    if (!e.prepared || e.source != text) {
        bool arabic = localization::HasArabic(text);
        e.readable = arabic ? localization::ShapeArabic(text) : text;
        e.label.rightToLeft = arabic;
        e.source = text;
        e.prepared = true;
    }
    return e.readable;
}

OverlayPainter::OverlayPainter(engine::RenderList& l, LabelPool& p)
    : list(l), labels(p), cameraToWorld(l.view.Inverse()) {}

// Measures from the screen's middle: on a 1080 by 1920 screen, (540, 960) maps to the camera's
// origin. The scale makes one local unit one pixel, so callers give item sizes in pixels.
engine::Matrix OverlayPainter::At(engine::Vector2 centre) const {
    float wpp = list.worldPerPixel;
    engine::Vector3 camera{(centre.x - list.screenWidth * 0.5f) * wpp,
                           (centre.y - list.screenHeight * 0.5f) * wpp, 0};
    return cameraToWorld * engine::Matrix::TRS(camera, {}, {wpp, wpp, 1});
}

void OverlayPainter::Rect(const PixelRect& r, engine::Color color, float cornerPixels) const {
    engine::DrawItem d;
    d.world = At(r.Centre());
    d.color = color;
    d.size = {r.w, r.h};
    float smaller = r.w < r.h ? r.w : r.h;
    d.shape = cornerPixels > 0 && smaller > 0 ? engine::SpriteShape::RoundedRectangle
                                              : engine::SpriteShape::Rectangle;
    // The radius is stored as a fraction of the shorter side: 12 pixels on a 200 by 48 box gives
    // 0.25. An empty box gets 0 rather than a division by zero.
    d.cornerRadius = smaller > 0 ? cornerPixels / smaller : 0;
    list.items.push_back(std::move(d));
}

void OverlayPainter::Circle(engine::Vector2 centre, float radius, engine::Color color) const {
    engine::DrawItem d;
    d.world = At(centre);
    d.color = color;
    d.size = {radius * 2, radius * 2};
    d.shape = engine::SpriteShape::Circle;
    list.items.push_back(std::move(d));
}

void OverlayPainter::Picture(const PixelRect& r, const std::string& texture) const {
    engine::DrawItem d;
    d.world = At(r.Centre());
    d.color = engine::Color::White();
    d.size = {r.w, r.h};
    d.shape = engine::SpriteShape::Texture;
    d.texture = texture;
    list.items.push_back(std::move(d));
}

void OverlayPainter::Text(std::size_t slot, const std::string& text, engine::Vector2 centre, float size,
                          engine::Color color, bool bold, float maxWidth) const {
    // The item points at the slot's label instead of copying it. Two texts sharing a slot in one
    // frame would both show the later one, and the pool must live until the list is drawn.
    // rightToLeft is not set here; it stays as Readable left it.
    engine::TextLabel& label = labels.Slot(slot);
    label.text = text;
    label.fontSize = size;
    label.color = color;
    label.bold = bold;
    label.maxWidth = maxWidth;
    label.align = engine::TextAlign::Center;
    label.verticalAlign = engine::TextVerticalAlign::Middle;
    engine::DrawItem d;
    d.kind = engine::DrawItem::Kind::Text;
    d.world = At(centre);
    d.color = color;
    d.label = &label;
    list.items.push_back(std::move(d));
}

}  // namespace ads::sdk
