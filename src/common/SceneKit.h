// The one set of helpers every scene builder lays its scene out with: named
// objects, shapes, pictures, labels, buttons with a press look, colliders for
// the pick ray, sounds, clips, cameras and canvases, and the visible and safe
// areas that layouts anchor to. Layout only: behaviour lives in components.
// Sizes and positions are in the parent's units (world units under a camera,
// reference pixels on a canvas).
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/math/Math.h"
#include "engine/render/Camera.h"
#include "engine/render/Canvas.h"
#include "engine/render/Rendering.h"
#include "engine/scene/Audio.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Physics.h"
#include "engine/scene/Scene.h"
#include "engine/time/Animation.h"

namespace kit {

using engine::Color;
using engine::GameObject;
using engine::Scene;
using engine::SortKey;
using engine::SpriteShape;
using engine::Vector2;
using engine::Vector3;

/// The corner of a rounded rectangle when a builder does not choose one (the engine's own).
inline constexpr float kDefaultCorner = 0.2f;

// Objects and drawing.

/// An empty named object at a local position (parent null: the scene's root).
GameObject* Object(Scene& scene, GameObject* parent, const std::string& name, Vector3 position = {});
/// Gives `object` a flat shape.
engine::SpriteRenderer* AddShape(GameObject* object, SpriteShape shape, Vector2 size, Color color,
                                 SortKey sorting, float cornerRadius = kDefaultCorner);
/// Gives `object` a picture (a resource path such as "pictures/star").
engine::SpriteRenderer* AddPicture(GameObject* object, const std::string& texture, Vector2 size,
                                   SortKey sorting, Color tint = Color::White());
/// Gives `object` a centred label.
engine::TextLabel* AddLabel(GameObject* object, const std::string& text, float fontSize, Color color,
                            SortKey sorting, bool bold = true);

/// A new object with a shape.
engine::SpriteRenderer* Shape(Scene& scene, GameObject* parent, const std::string& name, Vector3 position,
                              SpriteShape shape, Vector2 size, Color color, SortKey sorting,
                              float cornerRadius = kDefaultCorner);
/// A new object with a picture.
engine::SpriteRenderer* Picture(Scene& scene, GameObject* parent, const std::string& name,
                                const std::string& texture, Vector3 position, Vector2 size, SortKey sorting);
/// A new object with a label.
engine::TextLabel* Label(Scene& scene, GameObject* parent, const std::string& name, const std::string& text,
                         Vector3 position, float fontSize, Color color, SortKey sorting, bool bold = true);
/// A darker copy of a shape standing just behind and below it, as a child of `of`.
engine::SpriteRenderer* Shadow(Scene& scene, GameObject* of, const std::string& name, Vector3 offset,
                               Vector2 size, Color color, SortKey sorting,
                               float cornerRadius = kDefaultCorner,
                               SpriteShape shape = SpriteShape::RoundedRectangle);

/// A material with a name, white and without a picture, for renderers to share.
std::shared_ptr<engine::Material> NewMaterial(const std::string& name);
/// Multiplies the colour's red, green and blue by `factor` (below 1 darkens).
Color Shade(unsigned rgb, float factor, float alpha = 1);

/// How a button shows it is held: the engine's darker tint, and optionally a slight shrink.
enum class PressLook { Tint, TintAndShrink };

/// The look of a button with a caption: a face, an optional shadow and a centred label.
struct ButtonLook {
    Color face = Color::White();
    SortKey faceSorting;
    float cornerRadius = kDefaultCorner;
    Color text = Color::White();
    float fontSize = 0.5f;
    SortKey textSorting;
    bool bold = true;
    /// The caption's name; empty names it after the button with "Text" added.
    std::string captionName;
    Vector3 captionOffset;
    /// The caption wraps at the face's width less this (negative: no wrapping).
    float captionMargin = -1;
    /// A shadow is drawn when its colour is not fully clear.
    Color shadow = Color::Clear();
    SortKey shadowSorting;
    /// The shadow's name; empty names it after the button with "Senka" added.
    std::string shadowName;
    Vector3 shadowOffset;
    /// The shadow's corner; negative takes the face's.
    float shadowCornerRadius = -1;
    /// A box for the name-under-point ray, for scenes whose controllers pick by name.
    bool collider = false;
    /// An engine button: the press look, and the clicks of `onClick`.
    bool button = true;
    PressLook press = PressLook::TintAndShrink;
};

struct ButtonParts {
    GameObject* object = nullptr;
    engine::SpriteRenderer* face = nullptr;
    engine::TextLabel* caption = nullptr;
};

/// A rounded face with its shadow, caption and input, as `look` asks.
ButtonParts TextButton(Scene& scene, GameObject* parent, const std::string& name, Vector3 position,
                       Vector2 size, const std::string& caption, const ButtonLook& look,
                       std::function<void()> onClick = {});

// Input.

/// A box the name-under-point ray finds, matching a shape of `size`.
engine::BoxCollider* AddCollider(GameObject* object, Vector2 size, float depth = 0.2f);

/// Makes `object` an engine button (a click is a press and a release on it) of `size`;
/// `onClick` may be empty when a controller judges the taps itself.
engine::Button* AddButton(GameObject* object, Vector2 size, std::function<void()> onClick = {},
                          PressLook look = PressLook::TintAndShrink);

/// The round back-arrow button of a scene a touch player could otherwise leave only by
/// Escape; `onClick` does what that scene's Escape does. Named "BackButton" unless told.
GameObject* BackButton(Scene& scene, GameObject* parent, Vector3 position, float diameter, SortKey sorting,
                       std::function<void()> onClick, const std::string& name = "BackButton");

// Sound and motion.

/// A named child holding a sound source with `clip` (a resource path such as "sounds/click").
engine::AudioSource* Sound(Scene& scene, GameObject* parent, const std::string& name,
                           const std::string& clip);
/// Grows the object from `from` past full size to 1 (a pop), once.
engine::AnimationClip PopClip(const std::string& name, float from, float duration);
/// Moves the object along x from `from` to `to`, once.
engine::AnimationClip SlideXClip(const std::string& name, float from, float to, float duration);
/// Scales the object between `from` and `to` and back, for ever (a heartbeat).
engine::AnimationClip PulseClip(const std::string& name, float from, float to, float halfPeriod);
/// Gives `object` an animation holding `clip`.
engine::Animation* AddAnimation(GameObject* object, const engine::AnimationClip& clip);
/// Plays `clip` of `animation` each time `object` is shown.
void PlayWhenShown(GameObject* object, engine::Animation* animation, const std::string& clip);

// Cameras, canvases and areas.

/// "Main Camera" at z = -10 showing `orthographicSize` world units above and below its centre.
engine::Camera* MainCamera(Scene& scene, float orthographicSize, Color background);

/// What a scene drawn under one camera opens with: the camera and a picture behind everything.
struct Backdrop {
    engine::Camera* camera = nullptr;
    GameObject* object = nullptr;
    engine::SpriteRenderer* picture = nullptr;
    /// The picture's size, covering what the camera shows.
    Vector2 size;
};
/// `MainCamera`, then at z = 1 an object `name` with the picture `texture` at the bottom of
/// `layer`, covering what the camera shows in the portrait reference's proportions. A
/// `fitHalfWidth` above 0 keeps a layout of that half width whole on narrow windows
/// (FitWidthCamera); the picture then covers that wider view.
Backdrop CameraWithBackdrop(Scene& scene, float orthographicSize, Color background, const std::string& name,
                            const std::string& texture, int layer, float fitHalfWidth = 0);
/// A screen canvas on a 1080 x 1920 reference; `matchWidthOrHeight` 0 follows the width, 1 the height.
engine::Canvas* ScreenCanvas(Scene& scene, const std::string& name, float matchWidthOrHeight);

struct Area {
    Vector2 min, max;
    Vector2 Size() const { return max - min; }
    Vector2 Center() const { return (min + max) * 0.5f; }
    /// The point at `anchor` (0..1 across, (0, 0) the bottom left) plus `offset`.
    Vector2 At(Vector2 anchor, Vector2 offset = {}) const;
};

/// The portrait reference's proportions (1080 x 1920).
inline constexpr float kReferenceAspect = 0.5625f;
/// The widest shape laid out as portrait: a 3:4 tablet. Wider windows show that shape centred.
inline constexpr float kWidestAspect = 0.75f;

/// The screen's width over height (the reference's when the screen has no size yet).
float ScreenAspect();
/// What a camera of `orthographicSize` centred on `center` shows of the world on this screen.
Area VisibleArea(float orthographicSize, Vector2 center = {});
Area VisibleArea(const engine::Camera& camera);
/// What a canvas shows, in its reference units around its centre.
Area VisibleArea(const engine::Canvas& canvas);
/// The part of a visible area that layouts use: all of its height, and at most
/// the widest portrait shape of its width, centred, less `margin` on every side.
Area SafeArea(const Area& visible, float margin = 0);
/// The largest scale up to `maxScale` at which a group of `size` fits inside `area`.
float FitScale(Vector2 size, const Area& area, float maxScale = 1);
/// Size of a picture of `aspect` (width over height) that covers the visible area of a camera of
/// `orthographicSize` on this screen, keeping its proportions.
Vector2 CoverSize(float orthographicSize, float aspect = kReferenceAspect);

/// The sorting key of a board's background: the back of every board, under all its parts.
inline constexpr engine::SortKey kBoardBack{0, 0};

/// How a board scene opens: one camera that shows `halfHeight` world units above and below
/// the centre over `background`, the colour behind everything (also where a window is wider
/// than the board's own background). A `fitHalfWidth` above 0 keeps a layout of that half
/// width whole on narrow windows (FitWidthCamera).
struct BoardOpening {
    float halfHeight = 9.6f;
    Color background;
    float fitHalfWidth = 0;
};
struct Board {
    engine::Camera* camera = nullptr;
    /// What the camera shows of the world on this screen.
    Area visible;
};
/// The opening every board scene shares: "Main Camera" as `MainCamera` makes it, fitted.
Board OpenBoard(Scene& scene, const BoardOpening& opening);

}  // namespace kit
