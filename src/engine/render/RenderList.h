// What one frame draws, in order: collected from the active objects by the
// engine and handed to the backend.
#pragma once

#include <string>
#include <vector>

#include "engine/math/Math.h"
#include "engine/render/Rendering.h"

namespace engine {

struct DrawItem {
    enum class Kind { Sprite, Text };
    Kind kind = Kind::Sprite;
    Matrix world;  // local units to world
    SortKey sorting;
    float depth = 0;  // world z; larger is farther
    Color color;
    // Sprites and images
    std::string texture;
    SpriteShape shape = SpriteShape::Rectangle;
    Vector2 size;
    float cornerRadius = 0;
    float ringWidth = 0;
    float fillAmount = 1;
    FillMethod fillMethod = FillMethod::Horizontal;
    bool flipX = false, flipY = false;
    // Text
    const TextLabel* label = nullptr;
    bool inPicture = false;  // see RenderList::usesPicture
};

struct RenderList {
    Color background = Color::Hex(0x1d2b53);
    Matrix view;  // world to camera space (x right, y up)
    float worldPerPixel = 0.01f;
    int screenWidth = 0, screenHeight = 0;
    std::vector<DrawItem> items;
    /// With `usesPicture`, the items marked `inPicture` have stayed still: a backend may draw them
    /// once, in their order, into a picture of the window (over the background), and show that
    /// picture in place of the background and those items, then draw the other items in their
    /// order. Nothing drawn after the picture that an item in it lies over. The picture has to be
    /// drawn again whenever `pictureVersion` changes.
    bool usesPicture = false;
    long pictureVersion = 0;

    /// Screen pixel of a world point (origin at the top left, as windows count).
    Vector2 ToScreen(Vector3 world) const {
        Vector3 v = view.MultiplyPoint(world);
        return {v.x / worldPerPixel + static_cast<float>(screenWidth) * 0.5f,
                static_cast<float>(screenHeight) * 0.5f - v.y / worldPerPixel};
    }
};

}  // namespace engine
