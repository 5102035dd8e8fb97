/*
 * Builds scenes in two layers: the Add functions attach a component to an existing object and fill
 * it in, while Shape, Picture and Label first create the object and then hand it to them.
 * TextButton, BackButton and the camera functions chain these pieces. The raw pointers returned
 * come from the scene or its objects, and nothing here frees them. The area functions for a camera
 * read the screen size when called, so a layout built from them doesn't follow a later resize.
 */
#include "common/SceneKit.h"

#include <algorithm>
#include <vector>

#include "common/ButtonPressLook.h"
#include "common/FitWidthCamera.h"
#include "common/PlayClipWhenShown.h"
#include "engine/Engine.h"

namespace kit {

GameObject* Object(Scene& scene, GameObject* parent, const std::string& name, Vector3 position) {
    GameObject* object = scene.CreateObject(name, parent);
    object->GetTransform().SetLocalPosition(position);
    return object;
}

engine::SpriteRenderer* AddShape(GameObject* object, SpriteShape shape, Vector2 size, Color color,
                                 SortKey sorting, float cornerRadius) {
    auto* sprite = object->AddComponent<engine::SpriteRenderer>();
    sprite->shape = shape;
    sprite->size = size;
    sprite->color = color;
    sprite->sorting = sorting;
    sprite->cornerRadius = cornerRadius;
    return sprite;
}

engine::SpriteRenderer* AddPicture(GameObject* object, const std::string& texture, Vector2 size,
                                   SortKey sorting, Color tint) {
    // The picture reuses the shape path, with the tint as the shape's colour; the corner radius
    // stays at its default.
    auto* sprite = AddShape(object, SpriteShape::Texture, size, tint, sorting);
    sprite->texture = texture;
    return sprite;
}

engine::TextLabel* AddLabel(GameObject* object, const std::string& text, float fontSize, Color color,
                            SortKey sorting, bool bold) {
    auto* label = object->AddComponent<engine::TextLabel>();
    label->text = text;
    label->fontSize = fontSize;
    label->color = color;
    label->bold = bold;
    label->sorting = sorting;
    return label;
}

engine::SpriteRenderer* Shape(Scene& scene, GameObject* parent, const std::string& name, Vector3 position,
                              SpriteShape shape, Vector2 size, Color color, SortKey sorting,
                              float cornerRadius) {
    return AddShape(Object(scene, parent, name, position), shape, size, color, sorting, cornerRadius);
}

engine::SpriteRenderer* Picture(Scene& scene, GameObject* parent, const std::string& name,
                                const std::string& texture, Vector3 position, Vector2 size, SortKey sorting) {
    return AddPicture(Object(scene, parent, name, position), texture, size, sorting);
}

engine::TextLabel* Label(Scene& scene, GameObject* parent, const std::string& name, const std::string& text,
                         Vector3 position, float fontSize, Color color, SortKey sorting, bool bold) {
    return AddLabel(Object(scene, parent, name, position), text, fontSize, color, sorting, bold);
}

// Nothing is derived from `of` except the parent: the caller chooses the darker colour, the offset
// and a sorting key that puts the shadow behind.
engine::SpriteRenderer* Shadow(Scene& scene, GameObject* of, const std::string& name, Vector3 offset,
                               Vector2 size, Color color, SortKey sorting, float cornerRadius,
                               SpriteShape shape) {
    return Shape(scene, of, name, offset, shape, size, color, sorting, cornerRadius);
}

// The face is made first because its object is the button itself: shadow and caption become its
// children, so their offsets count from the face's centre and they move with it. With no names in
// `look`, a button "Play" gets children "PlaySenka" and "PlayText".
ButtonParts TextButton(Scene& scene, GameObject* parent, const std::string& name, Vector3 position,
                       Vector2 size, const std::string& caption, const ButtonLook& look,
                       std::function<void()> onClick) {
    ButtonParts parts;
    parts.face = Shape(scene, parent, name, position, SpriteShape::RoundedRectangle, size, look.face,
                       look.faceSorting, look.cornerRadius);
    parts.object = parts.face->GetGameObject();
    if (look.shadow.a > 0)
        Shadow(scene, parts.object, look.shadowName.empty() ? name + "Senka" : look.shadowName,
               look.shadowOffset, size, look.shadow, look.shadowSorting,
               look.shadowCornerRadius < 0 ? look.cornerRadius : look.shadowCornerRadius);
    parts.caption = Label(scene, parts.object, look.captionName.empty() ? name + "Text" : look.captionName,
                          caption, look.captionOffset, look.fontSize, look.text, look.textSorting, look.bold);
    // A face 4 wide with a margin of 0.5 wraps its caption at 3.5. A margin of 0 still wraps, at
    // the full width.
    if (look.captionMargin >= 0)
        parts.caption->maxWidth = size.x - look.captionMargin;
    // Collider and button are independent: the first serves controllers that pick by name, the
    // second delivers clicks. With `look.button` off, `onClick` is dropped.
    if (look.collider)
        AddCollider(parts.object, size);
    if (look.button)
        AddButton(parts.object, size, std::move(onClick), look.press);
    return parts;
}

std::shared_ptr<engine::Material> NewMaterial(const std::string& name) {
    auto material = std::make_shared<engine::Material>();
    material->name = name;
    return material;
}

Color Shade(unsigned rgb, float factor, float alpha) {
    Color c = Color::Hex(rgb, alpha);
    // Alpha is passed through unscaled, so darkening doesn't also make the colour more
    // transparent. The products aren't clamped, so a factor above 1 can push a channel past 1.
    return {c.r * factor, c.g * factor, c.b * factor, alpha};
}

engine::BoxCollider* AddCollider(GameObject* object, Vector2 size, float depth) {
    auto* collider = object->AddComponent<engine::BoxCollider>();
    collider->size = {size.x, size.y, depth};
    return collider;
}

engine::Button* AddButton(GameObject* object, Vector2 size, std::function<void()> onClick, PressLook look) {
    auto* button = object->AddComponent<engine::Button>();
    button->size = size;
    // An empty function is never registered, because calling one would throw.
    if (onClick)
        button->AddListener(std::move(onClick));
    // The press look is a second component that needs to be told which button to watch.
    if (look == PressLook::TintAndShrink)
        object->AddComponent<common::ButtonPressLook>()->button = button;
    return button;
}

GameObject* BackButton(Scene& scene, GameObject* parent, Vector3 position, float diameter, SortKey sorting,
                       std::function<void()> onClick, const std::string& name) {
    // The shadow goes one order below the picture in the same layer, so for {3, 5} it draws at {3,
    // 4}, and order 4 should be free of parts meant to lie between. It sits lower by a twentieth
    // of the diameter: 0.1 for a diameter of 2.
    GameObject* button = Object(scene, parent, name, position);
    // A soft shadow lifts it off busy boards; the picture has its own blue disc.
    Shape(scene, button, name + "Senka", {0, -diameter * 0.05f, 0.01f}, SpriteShape::Circle,
          {diameter, diameter}, Color(0, 0, 0, 0.22f), {sorting.sortingLayer, sorting.sortingOrder - 1});
    AddPicture(button, "pictures/back", {diameter, diameter}, sorting);
    // The button gets both a collider and a click handler, so a controller that picks by name can
    // find it too.
    AddCollider(button, {diameter, diameter});
    AddButton(button, {diameter, diameter}, std::move(onClick))->round = true;
    return button;
}

engine::AudioSource* Sound(Scene& scene, GameObject* parent, const std::string& name,
                           const std::string& clip) {
    // This only sets the clip; starting it is left to the caller.
    auto* source = Object(scene, parent, name)->AddComponent<engine::AudioSource>();
    source->clip = clip;
    return source;
}

engine::AnimationClip PopClip(const std::string& name, float from, float duration) {
    engine::AnimationClip clip;
    clip.name = name;
    clip.length = duration;
    clip.wrapMode = engine::WrapMode::Once;
    // The overshoot peaks at 60% of the duration. From 0.5 over 0.3 seconds, the scale is 0.5 at
    // 0, 1.12 at 0.18 and 1 at 0.3. Both axes share the keys, which keeps the proportions.
    std::vector<engine::Keyframe> keys = {{0, from}, {duration * 0.6f, 1.12f}, {duration, 1.0f}};
    clip.Curve(engine::AnimProperty::ScaleX, keys).Curve(engine::AnimProperty::ScaleY, keys);
    return clip;
}

engine::AnimationClip SlideXClip(const std::string& name, float from, float to, float duration) {
    engine::AnimationClip clip;
    clip.name = name;
    clip.length = duration;
    clip.wrapMode = engine::WrapMode::Once;
    // Only x has a curve, so the clip carries no y or z position.
    clip.Curve(engine::AnimProperty::PosX, {{0, from}, {duration, to}});
    return clip;
}

engine::AnimationClip PulseClip(const std::string& name, float from, float to, float halfPeriod) {
    engine::AnimationClip clip;
    clip.name = name;
    // The clip is one half of the beat, and ping-pong plays it back again: a half period of 0.5
    // gives a full beat each second.
    clip.length = halfPeriod;
    clip.wrapMode = engine::WrapMode::PingPong;
    clip.Curve(engine::AnimProperty::ScaleX, {{0, from}, {halfPeriod, to}});
    clip.Curve(engine::AnimProperty::ScaleY, {{0, from}, {halfPeriod, to}});
    return clip;
}

engine::Animation* AddAnimation(GameObject* object, const engine::AnimationClip& clip) {
    auto* animation = object->AddComponent<engine::Animation>();
    animation->AddClip(clip);
    return animation;
}

// `clip` must name a clip that `animation` holds. Playing happens when the component is enabled,
// and only if `animation` is set by then.
void PlayWhenShown(GameObject* object, engine::Animation* animation, const std::string& clip) {
    auto* play = object->AddComponent<common::PlayClipWhenShown>();
    play->animation = animation;
    play->clip = clip;
}

engine::Camera* MainCamera(Scene& scene, float orthographicSize, Color background) {
    auto* camera = Object(scene, nullptr, "Main Camera", {0, 0, -10})->AddComponent<engine::Camera>();
    camera->orthographicSize = orthographicSize;
    camera->backgroundColor = background;
    return camera;
}

Board OpenBoard(Scene& scene, const BoardOpening& opening) {
    Board b;
    b.camera = MainCamera(scene, opening.halfHeight, opening.background);
    // Fitting comes before measuring, because it can change how much the camera shows and
    // `visible` has to describe the final view.
    if (opening.fitHalfWidth > 0)
        FitCameraToWidth(b.camera, opening.halfHeight, opening.fitHalfWidth);
    b.visible = VisibleArea(*b.camera);
    return b;
}

Backdrop CameraWithBackdrop(Scene& scene, float orthographicSize, Color background, const std::string& name,
                            const std::string& texture, int layer, float fitHalfWidth) {
    Backdrop b;
    b.camera = OpenBoard(scene, {orthographicSize, background, fitHalfWidth}).camera;
    // The size is read back from the camera, not taken from the argument, so the picture also
    // covers a view widened by fitting. At size 9.6 on the reference screen it is 10.8 by 19.2.
    b.size = CoverSize(b.camera->orthographicSize);
    // At z = 1 the picture stands behind parts placed at z = 0, as seen from the camera at -10.
    b.object = Object(scene, nullptr, name, {0, 0, 1});
    b.picture = AddPicture(b.object, texture, b.size, {layer, 0});
    return b;
}

engine::Canvas* ScreenCanvas(Scene& scene, const std::string& name, float matchWidthOrHeight) {
    auto* canvas = scene.CreateObject(name)->AddComponent<engine::Canvas>();
    canvas->matchWidthOrHeight = matchWidthOrHeight;
    return canvas;
}

Vector2 Area::At(Vector2 anchor, Vector2 offset) const {
    // For an area from (-5, -10) to (5, 10), anchor (0.5, 1) with offset (0, -1) gives (0, 9).
    // Anchors outside 0..1 give points beyond the edges.
    return {min.x + (max.x - min.x) * anchor.x + offset.x, min.y + (max.y - min.y) * anchor.y + offset.y};
}

float ScreenAspect() {
    int width = engine::Screen::Width(), height = engine::Screen::Height();
    // Checking both sizes also prevents a division by zero.
    return width > 0 && height > 0 ? static_cast<float>(width) / static_cast<float>(height)
                                   : kReferenceAspect;
}

Area VisibleArea(float orthographicSize, Vector2 center) {
    // The height is fixed by the camera and the width follows the screen: size 8 at aspect 0.5625
    // shows 4.5 to either side.
    Vector2 half{orthographicSize * ScreenAspect(), orthographicSize};
    return {center - half, center + half};
}

Area VisibleArea(const engine::Camera& camera) {
    // Only the camera's position is used, so the result assumes it isn't rotated.
    Vector3 p = camera.GetTransform().Position();
    return VisibleArea(camera.orthographicSize, {p.x, p.y});
}

Area VisibleArea(const engine::Canvas& canvas) {
    Vector2 half = canvas.VisibleSize() * 0.5f;
    return {Vector2{0, 0} - half, half};
}

Area SafeArea(const Area& visible, float margin) {
    Vector2 size = visible.Size(), center = visible.Center();
    // A view 20 by 10 is limited to a width of 7.5, so with a margin of 0.5 the half width is 3.25
    // and the half height 4.5.
    float halfWidth = std::min(size.x, size.y * kWidestAspect) * 0.5f - margin;
    float halfHeight = size.y * 0.5f - margin;
    // A margin larger than the view shrinks the area to its centre instead of letting `min` pass
    // `max`.
    halfWidth = std::max(halfWidth, 0.0f);
    halfHeight = std::max(halfHeight, 0.0f);
    return {{center.x - halfWidth, center.y - halfHeight}, {center.x + halfWidth, center.y + halfHeight}};
}

float FitScale(Vector2 size, const Area& area, float maxScale) {
    Vector2 room = area.Size();
    float scale = maxScale;
    // A zero side sets no limit and would otherwise divide by zero. A group 4 by 2 in an area 3 by
    // 3 allows 0.75 and 1.5, so the result is 0.75.
    if (size.x > 0)
        scale = std::min(scale, room.x / size.x);
    if (size.y > 0)
        scale = std::min(scale, room.y / size.y);
    return std::max(scale, 0.0f);
}

Vector2 CoverSize(float orthographicSize, float aspect) {
    float height = 2 * orthographicSize, width = height * aspect;
    // Height already fits, so only a screen wider than the picture needs enlarging. At size 4.5
    // and aspect 0.5625 the picture starts at 5.0625 by 9; on a square screen the factor is 1.78,
    // giving about 9 by 16. `aspect` must be above zero.
    float cover = std::max(1.0f, height * ScreenAspect() / width);
    return {width * cover, height * cover};
}

}  // namespace kit
