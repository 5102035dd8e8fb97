// The part of a round sprite's rectangle that can show anything. A circle (or
// an ellipse through the rectangle's sides) leaves the rectangle's corners
// clear, and a ring its middle too; drawing the whole rectangle still makes a
// software rasteriser blend every one of those clear pixels. The outline is a
// polygon round what shows, with a few pixels of margin for the anti-aliased
// edge and for filtering, in the rectangle's own coordinates (-1..1 on each
// axis): the front end draws only that part of the rectangle's texture, and
// the drawn-area statistic counts only it.
#pragma once

#include <array>

#include "engine/math/Math.h"
#include "engine/render/Rendering.h"

namespace engine {

struct ShapeOutline {
    /// Round what shows, in order round the centre.
    std::array<Vector2, 8> outer;
    /// For a ring: a polygon inside its hole, corner for corner at the angles of `outer`'s.
    bool hasHole = false;
    std::array<Vector2, 8> inner;
    /// The area between the two, where the whole rectangle is 4.
    float Area() const;
};

/// The outline of a circle or a ring `radiusPixels` (its smaller half-side) on screen; false for
/// shapes that fill their rectangle, and for round ones too small to leave anything out.
bool OutlineOf(SpriteShape shape, float ringWidth, float radiusPixels, ShapeOutline& out);

}  // namespace engine
