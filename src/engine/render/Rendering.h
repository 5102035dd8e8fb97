// Drawing data that the backend turns into pixels: sprites with shared or
// per-object materials, text labels and filled images. Components here hold
// only what is drawn; the backend decides how.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/math/Math.h"
#include "engine/scene/Component.h"

namespace engine {

/// A colour and a main picture, shared between renderers until one asks for its own copy.
struct Material {
    std::string name;
    Color color = Color::White();
    std::string mainTexture;  // resource path of a picture, empty for none
};

/// What a sprite draws when it has no picture.
enum class SpriteShape : std::uint8_t { Texture, Rectangle, RoundedRectangle, Circle, Ring };

/// Sorting: higher layers draw later; within a layer higher orders draw later;
/// then the farther object (larger z) draws first.
struct SortKey {
    int sortingLayer = 0;
    int sortingOrder = 0;
};

class SpriteRenderer : public Component {
public:
    std::string texture;  // resource path; used when the material has none
    SpriteShape shape = SpriteShape::Texture;
    Vector2 size{1, 1};  // in local units, centred on the object
    Color color = Color::White();
    SortKey sorting;
    float cornerRadius = 0.2f;  // fraction of the smaller side, for rounded rectangles
    float ringWidth = 0.15f;    // fraction of the radius, for rings
    bool flipX = false, flipY = false;

    /// The shared material (may be null: then only `color` and `texture` count).
    std::shared_ptr<Material> sharedMaterial;
    /// This renderer's own material: the first call copies the shared one.
    Material& OwnMaterial();

    Color DrawnColor() const { return sharedMaterial ? color * sharedMaterial->color : color; }
    const std::string& DrawnTexture() const {
        return sharedMaterial && !sharedMaterial->mainTexture.empty() ? sharedMaterial->mainTexture : texture;
    }

private:
    void Registration(bool on) override;
    bool ownsMaterial = false;
};

enum class TextAlign { Left, Center, Right };
enum class TextVerticalAlign { Top, Middle, Bottom };

class TextLabel : public Component {
public:
    std::string text;
    std::string font;       // a family hint; the backend picks a face that has the glyphs
    float fontSize = 0.5f;  // line height in local units
    Color color = Color::Black();
    TextAlign align = TextAlign::Center;
    TextVerticalAlign verticalAlign = TextVerticalAlign::Middle;
    float maxWidth = 0;  // wrap width in local units, 0 for no wrapping
    float lineSpacing = 1.0f;
    bool rightToLeft = false;
    bool richText = false;  // <b>, <i>, <color=#rrggbb> and <size=n> tags
    bool bold = false;
    Color outlineColor = Color::Clear();
    SortKey sorting;
    std::shared_ptr<Material> sharedMaterial;  // font material; its colour tints the text

private:
    void Registration(bool on) override;
};

enum class FillMethod : std::uint8_t { Horizontal, Vertical };

/// A picture in a rectangle that can be partly filled (progress bars).
class Image : public Component {
public:
    std::string texture;
    SpriteShape shape = SpriteShape::Rectangle;
    Vector2 size{1, 1};
    Color color = Color::White();
    float fillAmount = 1.0f;
    FillMethod fillMethod = FillMethod::Horizontal;
    float cornerRadius = 0.2f;
    SortKey sorting;

private:
    void Registration(bool on) override;
};

}  // namespace engine
