// How much of the window a frame paints, and the drawing it can leave out.
// Every backend rasterises the same render list, so the area is counted here
// once, from the list: each item's quad on screen, clipped to the window (a
// label's quad is estimated from its text, as the engine does not lay text
// out; circles and rings count the part of it their outline keeps,
// ShapeOutline.h). A software rasteriser pays for every pixel of every blended layer, so
// items that a later opaque flat rectangle covers completely are dropped from
// the list before it is drawn: what the window shows stays the same.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <vector>

#include "engine/render/RenderList.h"

namespace engine {

class Overdraw {
public:
    /// A rectangle on screen, in pixels from the top left.
    struct Box {
        float left = 0, top = 0, right = 0, bottom = 0;
        bool Overlaps(const Box& o) const {
            return left < o.right && o.left < right && top < o.bottom && o.top < bottom;
        }
        /// No width or no height: it paints nothing.
        bool Empty() const { return right <= left || bottom <= top; }
        /// The smallest box holding this one and `o`.
        Box Union(const Box& o) const {
            return {std::min(left, o.left), std::min(top, o.top), std::max(right, o.right),
                    std::max(bottom, o.bottom)};
        }
    };
    /// Corners of an item's quad in screen pixels (top left origin), in drawing order round the quad.
    using Quad = std::array<Vector2, 4>;

    /// The quad an item fills on screen. Labels: an estimate of their text's box, or with `bound`
    /// a box their text surely stays inside.
    static Quad ScreenQuad(const RenderList& list, const DrawItem& item, bool bound = false);
    /// The part of the window an item can paint (labels: a bound), a pixel wider on every side for
    /// filtering; false when it paints nothing there.
    static bool PaintedBox(const RenderList& list, const DrawItem& item, Box& box);
    /// Whether the backend draws the item at all (a clear colour or a zero fill draw nothing).
    static bool Drawn(const DrawItem& item);
    /// Pixels the items paint, clipped to the window (the clear before them not counted).
    static double DrawnArea(const RenderList& list);
    /// The pixels each item paints, clipped to the window, in the list's order.
    static void ItemAreas(const RenderList& list, std::vector<double>& areas);
    /// Removes the items that a later opaque, untextured, axis-aligned rectangle hides completely.
    /// Returns how many were removed.
    static int HideCovered(RenderList& list);
};

}  // namespace engine
