// What the menu scene's builders share of their look: drawing orders inside a
// dialog, the rounder corners, the ink colour, and how a shape becomes a
// button with the menus' click sound.
#pragma once

#include <functional>

#include "common/SceneKit.h"
#include "game/menu/RegularButtonInstance.h"

namespace menu {

/// Drawing orders inside a dialog.
enum Order { kPanel = 0, kShadow = 1, kFace = 2, kDecal = 3, kText = 4, kIcon = 5 };
/// The menus' shapes are rounder than the engine's default.
inline constexpr float kCorner = 0.3f;
inline const engine::Color kInk = engine::Color::Hex(0x263238);

/// Gives a menu object its click: the press look, `onClick` and the menus' click sound.
inline void Clickable(engine::GameObject* object, engine::Vector2 size, std::function<void()> onClick) {
    kit::AddButton(object, size, std::move(onClick));
    object->AddComponent<RegularButtonInstance>();
}

}  // namespace menu
