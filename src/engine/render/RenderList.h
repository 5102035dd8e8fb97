// What one frame draws, in order: collected from the active objects by the
// engine and handed to the backend.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/math/Math.h"
#include "engine/render/Rendering.h"

namespace engine {

/// A picture's resource path as a draw item keeps it: one pointer to the one copy of that path
/// (an empty path is none at all). A frame of many items copies and compares them as plain
/// bytes, where a string each would be copied, freed and compared character by character.
class TextureName {
public:
    TextureName() = default;
    TextureName(const std::string& path) : path(Intern(path)) {}  // NOLINT: a path is a name
    TextureName(const char* path) : path(Intern(path)) {}         // NOLINT
    bool empty() const { return path == nullptr; }
    const std::string& str() const;
    operator const std::string&() const { return str(); }  // NOLINT: reads as the path it names
    /// Equal names are one copy: comparing them compares where it lies.
    bool operator==(const TextureName&) const = default;

private:
    static const std::string* Intern(const std::string& path);
    const std::string* path = nullptr;
};

struct DrawItem {
    enum class Kind : std::uint8_t { Sprite, Text };
    Matrix world;  // local units to world; world.t.z is the depth (larger is farther)
    SortKey sorting;
    Color color;
    // Sprites and images
    Vector2 size;
    float cornerRadius = 0;
    float ringWidth = 0;
    float fillAmount = 1;
    TextureName texture;
    // Text
    const TextLabel* label = nullptr;
    Kind kind = Kind::Sprite;
    SpriteShape shape = SpriteShape::Rectangle;
    FillMethod fillMethod = FillMethod::Horizontal;
    bool flipX = false, flipY = false;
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
