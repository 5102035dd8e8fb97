// What the duel's builders share of their layout: the sorting layers, the
// colours of the two halves, and the soft shadow under shapes.
#pragma once

#include "common/SceneKit.h"

namespace duel {

// Sorting layers, back to front.
enum Layer {
    kBackgroundLayer = kit::kBoardBack.sortingLayer,
    kDecorLayer = 1,
    kPanelLayer = 2,
    kTextLayer = 3,
    kScoreSquareLayer = 4,  // above the panels, which slide past the score squares
    kCountdownLayer = 5,
    kWinLayer = 8,
    kDialogLayer = 20
};

inline constexpr unsigned kDark = 0x26315a;    // text and the centre strip
inline constexpr unsigned kBlue = 0x4d96ff;    // the bottom player's half
inline constexpr unsigned kOrange = 0xff7b54;  // the top player's half
inline constexpr unsigned kYellow = 0xffd23f;
inline constexpr unsigned kGreen = 0x5cc98a;
inline constexpr unsigned kCream = 0xfff8e7;

/// Where a shape's shadow stands under it, and how round it is.
inline const engine::Vector3 kShadowOffset{0, -0.14f, 0.01f};
inline constexpr float kShadowCornerRadius = 0.25f;
/// Labels draw at this order within their layer.
inline constexpr int kTextOrder = 10;

}  // namespace duel
