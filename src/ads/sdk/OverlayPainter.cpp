// Screen pixels to the world the frame is drawn in: undo the camera's view,
// with one local unit per pixel.
#include "ads/sdk/OverlayPainter.h"

namespace ads::sdk {

// Turns rectangles, circles, pictures and text given in screen pixels into draw items appended, in
// call order, to the frame's render list. Every item is placed by At through the inverse view
// matrix, taken once in the constructor, so a painter fits the view its list had when it was made.
// Text also rewrites a label in the shared pool and the draw item keeps only a pointer to it, so
// each text of a frame needs a slot of its own.
engine::TextLabel& LabelPool::Slot(std::size_t index) {
    while (labels.size() <= index)
        labels.emplace_back();
    return labels[index];
}

OverlayPainter::OverlayPainter(engine::RenderList& l, LabelPool& p)
    : list(l), labels(p), cameraToWorld(l.view.Inverse()) {}

engine::Matrix OverlayPainter::At(engine::Vector2 centre) const {
    // With 0.01 world units per pixel on a screen 1000 wide, x = 750 lies 250 pixels right of the
    // middle, 2.5 units in camera space. Scaling by the same factor lets callers give sizes in
    // pixels.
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
    // The radius is stored as a fraction of the shorter side: 12 pixels on a 240 x 72 rectangle
    // give about 0.17. An empty rectangle gets 0 rather than a division by zero.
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
