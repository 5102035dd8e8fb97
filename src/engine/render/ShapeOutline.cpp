// Outlines of circles and rings. What a circle shows lies within a radius of
// 1 + (its anti-aliased edge) of the centre, so the rectangle with its corners
// cut along the diagonals at that distance holds it; a ring's hole is clear to
// within the same margin of its inner edge, so an octagon with its corners on
// that smaller circle shows nothing.
#include "engine/render/ShapeOutline.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
// Half a texel of anti-aliased edge and a texel of filtering, with room to spare: three texels
// either way. Shape textures are made at about the size they show, up to 1024 texels a side, so
// a larger shape's texels are larger than its pixels.
constexpr float kMarginTexels = 3.0f;
constexpr float kLargestTextureRadius = 512.0f;
constexpr float kSmallestRadius = 8.0f;  // pixels; below it the whole rectangle is drawn

float PolygonArea(const std::array<Vector2, 8>& p) {
    float twice = 0;
    for (std::size_t i = 0; i < p.size(); ++i) {
        const Vector2& a = p[i];
        const Vector2& b = p[(i + 1) % p.size()];
        twice += a.x * b.y - b.x * a.y;
    }
    return std::fabs(twice) * 0.5f;
}
}  // namespace

float ShapeOutline::Area() const {
    return PolygonArea(outer) - (hasHole ? PolygonArea(inner) : 0.0f);
}

bool OutlineOf(SpriteShape shape, float ringWidth, float radiusPixels, ShapeOutline& out) {
    if ((shape != SpriteShape::Circle && shape != SpriteShape::Ring) || !(radiusPixels >= kSmallestRadius))
        return false;
    float margin = kMarginTexels / std::min(radiusPixels, kLargestTextureRadius);
    // The corners cut along |x| + |y| = s keep everything within 1 + margin of the centre.
    float cut = (1.0f + margin) * std::sqrt(2.0f) - 1.0f;
    if (cut >= 1.0f)
        return false;
    out.outer = {Vector2{1, -cut}, Vector2{1, cut},   Vector2{cut, 1},   Vector2{-cut, 1},
                 Vector2{-1, cut}, Vector2{-1, -cut}, Vector2{-cut, -1}, Vector2{cut, -1}};
    float hole = shape == SpriteShape::Ring ? 1.0f - std::clamp(ringWidth, 0.0f, 1.0f) - margin : 0.0f;
    out.hasHole = hole > 0.0f;
    if (out.hasHole) {
        for (std::size_t i = 0; i < out.outer.size(); ++i) {
            const Vector2& o = out.outer[i];
            float length = std::hypot(o.x, o.y);
            out.inner[i] = {o.x / length * hole, o.y / length * hole};
        }
    }
    return true;
}

}  // namespace engine
