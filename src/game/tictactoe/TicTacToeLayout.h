// What the tic-tac-toe builders share of their layout: the world's height
// (y runs from -12.7 to 12.7), the text colours, the drawing orders and the
// look of the scene's buttons (a rounded face the controllers pick by name,
// with the engine's press tint and a caption that wraps within the face).
#pragma once

#include "common/LandscapeColumns.h"
#include "common/SceneKit.h"

namespace tictactoe {

/// World layout of the portrait screen: y runs from -12.7 to 12.7.
constexpr float kWorldHeight = 12.7f;
/// Half the layout's width: what a 9:16 screen shows.
constexpr float kHalfWidth = 7.15f;
/// A screen's background, large enough for any window the camera zooms out to.
inline const engine::Vector2 kBackdropSize{100, 80};

/// Text colours: dark for what is read, grey for captions.
inline const engine::Color kDark = engine::Color::Hex(0x37474f);
inline const engine::Color kGrey = engine::Color::Hex(0x78909c);

// Sorting orders, back to front.
constexpr int kBackgroundOrder = kit::kBoardBack.sortingOrder, kBoardOrder = 1, kCellOrder = 2,
              kLineOrder = 3, kMarkerOrder = 4, kButtonOrder = 5, kTextOrder = 6, kMessageOrder = 10,
              kScreenOrder = 20;

/// A button of `color` drawn at `order`, its caption one order above. The button has
/// no click listener of its own: the controllers judge taps by name.
inline kit::ButtonLook ButtonLookOf(engine::Color color, float fontSize, int order = kButtonOrder) {
    kit::ButtonLook look;
    look.face = color;
    look.faceSorting = {0, order};
    look.cornerRadius = 0.35f;
    look.fontSize = fontSize;
    look.textSorting = {0, order + 1};
    look.captionMargin = 0.3f;
    look.collider = true;
    look.press = kit::PressLook::Tint;
    return look;
}

/// On a landscape screen, the parts of `screen` above `split` stand in a left
/// column and the others in a right one, grown to use the room; the screen's
/// `background` stays where it is, large enough for any window.
inline kit::LandscapeColumns* SideBySideInLandscape(engine::GameObject* screen,
                                                    engine::GameObject* background, float split,
                                                    kit::LandscapeColumns::Span left,
                                                    kit::LandscapeColumns::Span right) {
    auto* columns = screen->AddComponent<kit::LandscapeColumns>();
    columns->parts = screen;
    columns->grown = {screen};
    columns->unmoved = {background};
    columns->split = split;
    columns->left = left;
    columns->right = right;
    columns->columnWidth = 2 * kHalfWidth;
    columns->gap = 1.2f;
    columns->padding = 0.4f;
    columns->margin = 0.5f;
    columns->maxScale = 1.4f;
    return columns;
}

}  // namespace tictactoe
