// Round shapes are drawn as their outline only: every texel of a circle's or a
// ring's texture that shows anything, and the texels filtering reaches from it,
// must lie inside the outline and outside the ring's hole, at every size.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>

#include "backend/sdl/SpriteTextures.h"
#include "backend/sdl/TextRenderer.h"
#include "engine/render/ShapeOutline.h"

namespace {

using engine::SpriteShape;
using engine::Vector2;

bool Inside(const std::array<Vector2, 8>& polygon, Vector2 p) {
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        Vector2 a = polygon[i], b = polygon[(i + 1) % polygon.size()];
        if ((b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x) < 0)
            return false;
    }
    return true;
}

struct Case {
    SpriteShape shape;
    float ringWidth;
    float width, height;  // on screen, in pixels
};

TEST(ShapeOutline, EverythingAShapeShowsLiesInsideItsOutline) {
    const Case cases[] = {
        {SpriteShape::Circle, 0, 17, 17},      {SpriteShape::Circle, 0, 64, 64},
        {SpriteShape::Circle, 0, 200, 120},    {SpriteShape::Circle, 0, 333, 333},
        {SpriteShape::Circle, 0, 3000, 3000},  {SpriteShape::Ring, 0.1f, 40, 40},
        {SpriteShape::Ring, 0.1f, 420, 420},   {SpriteShape::Ring, 0.25f, 150, 90},
        {SpriteShape::Ring, 0.5f, 2500, 2500}, {SpriteShape::Ring, 0.9f, 100, 100},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "shape " << static_cast<int>(c.shape) << " ring " << c.ringWidth
                                        << " at " << c.width << " x " << c.height);
        engine::ShapeOutline outline;
        ASSERT_TRUE(engine::OutlineOf(c.shape, c.ringWidth, 0.5f * std::min(c.width, c.height), outline));
        EXPECT_LT(outline.Area(), 4.0f) << "the outline leaves something out";
        if (c.shape == SpriteShape::Ring && c.ringWidth <= 0.5f) {
            EXPECT_TRUE(outline.hasHole);
        }
        // The texture as the front end makes it for that size.
        int w = std::min(backend::SizeStep(c.width), 2048), h = std::min(backend::SizeStep(c.height), 2048);
        std::vector<Uint8> pixels = backend::SpriteTextures::ShapeImage(c.shape, w, h, 0, c.ringWidth);
        int outside = 0;
        for (int y = 0; y < h; ++y) {
            for (int x = 0; x < w; ++x) {
                if (pixels[(std::size_t(y) * w + x) * 4 + 3] == 0)
                    continue;
                // The texel and what filtering blends it into: a texel round it either way.
                for (int dy = -1; dy <= 1; ++dy) {
                    for (int dx = -1; dx <= 1; ++dx) {
                        Vector2 p{(static_cast<float>(x + dx) + 0.5f) / static_cast<float>(w) * 2 - 1,
                                  (static_cast<float>(y + dy) + 0.5f) / static_cast<float>(h) * 2 - 1};
                        bool inRectangle = std::abs(p.x) <= 1 && std::abs(p.y) <= 1;
                        if (inRectangle &&
                            (!Inside(outline.outer, p) || (outline.hasHole && Inside(outline.inner, p))))
                            ++outside;
                    }
                }
            }
        }
        EXPECT_EQ(outside, 0);
    }
}

TEST(ShapeOutline, ShapesThatFillTheirRectangleAndTinyOnesHaveNone) {
    engine::ShapeOutline outline;
    for (SpriteShape shape : {SpriteShape::Rectangle, SpriteShape::RoundedRectangle, SpriteShape::Texture})
        EXPECT_FALSE(engine::OutlineOf(shape, 0, 100, outline)) << static_cast<int>(shape);
    EXPECT_FALSE(engine::OutlineOf(SpriteShape::Circle, 0, 4, outline));
}

}  // namespace
