// Building blocks for the menu layouts: flat shapes, text and the menus' big
// rounded buttons (click sound, a darker tint and a slight shrink on press).
// Positions and sizes are in the units of the parent, reference pixels on a
// canvas.
#pragma once

#include <functional>
#include <string>

#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Rendering.h"
#include "engine/Scene.h"

namespace menu::ui {

/// Drawing orders inside a dialog.
enum Order { kPanel = 0, kShadow = 1, kFace = 2, kDecal = 3, kText = 4, kIcon = 5 };

engine::SpriteRenderer* AddSprite(engine::GameObject* object, engine::Vector2 size, engine::Color color,
                                  int order,
                                  engine::SpriteShape shape = engine::SpriteShape::RoundedRectangle,
                                  const std::string& texture = "");

engine::GameObject* Shape(engine::Scene& scene, engine::GameObject* parent, const std::string& name,
                          engine::Vector2 position, engine::Vector2 size, engine::Color color, int order,
                          engine::SpriteShape shape = engine::SpriteShape::RoundedRectangle);

engine::GameObject* Picture(engine::Scene& scene, engine::GameObject* parent, const std::string& name,
                            const std::string& texture, engine::Vector2 position, engine::Vector2 size,
                            int order = kIcon);

engine::TextLabel* Text(engine::Scene& scene, engine::GameObject* parent, const std::string& name,
                        const std::string& text, engine::Vector2 position, float fontSize,
                        engine::Color color, int order = kText, bool bold = true);

struct ButtonStyle {
    engine::Color face;
    engine::Color text = engine::Color::White();
    float fontSize = 80;
};

/// A rounded button with a soft shadow and a centred caption (child "Tekst").
engine::GameObject* MakeButton(engine::Scene& scene, engine::GameObject* parent, const std::string& name,
                               const std::string& caption, engine::Vector2 position, engine::Vector2 size,
                               const ButtonStyle& style, std::function<void()> onClick);

/// Makes an existing object with a sprite a menu button of `size`.
void MakeClickable(engine::GameObject* object, engine::Vector2 size, std::function<void()> onClick);

}  // namespace menu::ui
