/*
 * Assembles menu objects in small layers: an object is created under a parent, placed in the
 * parent's units, then given a sprite or a label. MakeButton stacks these layers, with Shape for
 * the face and the shadow and Text for the caption, and finally hands the face object to
 * MakeClickable, which adds the input parts. Nothing is kept here between calls; the returned
 * pointers let the caller adjust what was built.
 */
#include "game/menu/MenuWidgets.h"

#include "common/ButtonPressLook.h"
#include "engine/Canvas.h"
#include "game/menu/RegularButtonInstance.h"

namespace menu::ui {

using engine::Color;
using engine::GameObject;
using engine::Vector2;

engine::SpriteRenderer* AddSprite(GameObject* object, Vector2 size, Color color, int order,
                                  engine::SpriteShape shape, const std::string& texture) {
    auto* sprite = object->AddComponent<engine::SpriteRenderer>();
    sprite->size = size;
    sprite->color = color;
    // A texture name wins over `shape`; only with an empty name does the requested shape apply.
    sprite->shape = texture.empty() ? shape : engine::SpriteShape::Texture;
    sprite->texture = texture;
    sprite->sorting.sortingOrder = order;
    sprite->cornerRadius = 0.3f;
    return sprite;
}

GameObject* Shape(engine::Scene& scene, GameObject* parent, const std::string& name, Vector2 position,
                  Vector2 size, Color color, int order, engine::SpriteShape shape) {
    GameObject* object = scene.CreateObject(name, parent);
    object->GetTransform().SetLocalPosition({position.x, position.y, 0});
    AddSprite(object, size, color, order, shape);
    return object;
}

GameObject* Picture(engine::Scene& scene, GameObject* parent, const std::string& name,
                    const std::string& texture, Vector2 position, Vector2 size, int order) {
    GameObject* object = scene.CreateObject(name, parent);
    object->GetTransform().SetLocalPosition({position.x, position.y, 0});
    AddSprite(object, size, Color::White(), order, engine::SpriteShape::Texture, texture);
    return object;
}

engine::TextLabel* Text(engine::Scene& scene, GameObject* parent, const std::string& name,
                        const std::string& text, Vector2 position, float fontSize, Color color, int order,
                        bool bold) {
    GameObject* object = scene.CreateObject(name, parent);
    object->GetTransform().SetLocalPosition({position.x, position.y, 0});
    auto* label = object->AddComponent<engine::TextLabel>();
    label->text = text;
    label->fontSize = fontSize;
    label->color = color;
    label->bold = bold;
    label->sorting.sortingOrder = order;
    return label;
}

void MakeClickable(GameObject* object, Vector2 size, std::function<void()> onClick) {
    auto* button = object->AddComponent<engine::Button>();
    button->size = size;
    // An empty callback adds no listener, yet the object still gets the button and its press look.
    if (onClick)
        button->AddListener(std::move(onClick));
    object->AddComponent<RegularButtonInstance>();
    object->AddComponent<common::ButtonPressLook>()->button = button;
}

GameObject* MakeButton(engine::Scene& scene, GameObject* parent, const std::string& name,
                       const std::string& caption, Vector2 position, Vector2 size, const ButtonStyle& style,
                       std::function<void()> onClick) {
    GameObject* object = Shape(scene, parent, name, position, size, style.face, kFace);
    // The shadow is a child of the face, so it is its lower sorting order, 1 against 2, that puts
    // it behind.
    Shape(scene, object, "Senka", {0, -12}, size, Color(0, 0, 0, 0.22f), kShadow);
    auto* label = Text(scene, object, "Tekst", caption, {0, 4}, style.fontSize, style.text);
    // Keeps 20 units free on either side of a centred caption: a width of 600 gives 560.
    label->maxWidth = size.x - 40;
    MakeClickable(object, size, std::move(onClick));
    return object;
}

}  // namespace menu::ui
