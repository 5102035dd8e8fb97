// Where the matching tutorial's board, pair, landing slot and speech bubble
// stand on the screen as it is now. On a portrait screen the bubble is above
// the board and the slot below it, the board as wide as the safe area allows.
// On a landscape screen, where that column would leave most of the width
// empty, the board and the slot below it keep the middle, the bubble talks
// from the left with its tail pointing right at the board, and the score
// (anchored by the builder) has the right. The slot stays at the bottom
// centre in both, so the pair always flies to the same place. The builder
// places everything once through it; it follows the window when it is turned
// or resized, leaving the pair alone once it has been found.
#pragma once

#include <array>

#include "common/SceneKit.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"

namespace practice {

class TutorialMatching;

class MatchingTutorialLayout : public engine::Component {
public:
    /// The board: three by three cells of this side, and the board's side around them.
    static constexpr float kCell = 3.3f;
    static constexpr float kBoardSide = 3 * kCell + 0.6f;
    /// The board's middle on a portrait screen.
    static constexpr float kPortraitBoardY = -2.6f;
    /// Where the pair lands, and the radius of the slot's ring there.
    static constexpr float kSlotY = -10.0f;
    static constexpr float kSlotRadius = 1.95f;
    /// The bubble's size at full scale, and where it stands on a portrait screen.
    static constexpr float kBubbleWidth = 13.0f;
    static constexpr float kBubbleHeight = 5.8f;
    static constexpr float kPortraitBubbleY = 6.6f;
    /// Kept free at every edge of the screen.
    static constexpr float kMargin = 0.4f;
    /// On a landscape screen: the part of the width the board may take (the
    /// rest goes to the bubble on the left and the score on the right).
    static constexpr float kBoardShare = 0.3f;

    struct Measures {
        bool sideBySide = false;
        /// The board's pieces' scale, and its middle.
        float boardScale = 1;
        engine::Vector2 boardMiddle{0, kPortraitBoardY};
        /// The slot's scale: its ring holds a piece of the board's scale.
        float slotScale = 1;
        /// The bubble's middle and its scale.
        engine::Vector2 bubbleMiddle{0, kPortraitBubbleY};
        float bubbleScale = 1;
    };
    /// The measures for a screen showing `visible` of the world, with a bubble of `bubbleWidth`.
    static Measures For(const kit::Area& visible, float bubbleWidth);
    /// The part of the screen's width (0..1 of the room inside the margin) left of the board on
    /// a landscape screen, and the part right of it.
    static kit::Area LeftOfBoard();
    static kit::Area RightOfBoard();

    TutorialMatching* tutorial = nullptr;
    /// The board's plate and its pieces by cell (none in the pair's two cells).
    engine::GameObject* plate = nullptr;
    std::array<engine::GameObject*, 9> pieces{};
    /// The pair's two copies by cell, each holding its piece.
    engine::GameObject* firstCopy = nullptr;
    int firstCell = 0;
    engine::GameObject* secondCopy = nullptr;
    int secondCell = 8;
    /// The holder of the slot's ring, glow and burst.
    engine::GameObject* slot = nullptr;
    /// The "tap to go on" sign in the middle of the emptied board.
    engine::GameObject* goOn = nullptr;
    /// The bubble's holder, its tail, and its width as built.
    engine::GameObject* bubble = nullptr;
    engine::GameObject* tail = nullptr;
    float bubbleWidth = kBubbleWidth;

    void Start() override { Apply(); }
    void Update() override { Apply(); }
    /// Places everything for the screen as it is now (nothing when that has not changed).
    void Apply();
    /// Places everything for a screen showing `visible` of the world.
    void PlaceFor(const kit::Area& visible);

    /// A cell's middle on a board of `scale` around `middle` (row-major from the top left).
    static engine::Vector3 CellMiddle(int cell, float scale, engine::Vector2 middle);

private:
    void Place(const Measures& m);
    engine::Vector2 placedFor{-1, -1};
};

}  // namespace practice
