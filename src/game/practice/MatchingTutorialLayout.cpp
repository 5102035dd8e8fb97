#include "game/practice/MatchingTutorialLayout.h"

#include <algorithm>

#include "engine/render/Camera.h"
#include "engine/render/Rendering.h"
#include "game/practice/TutorialMatching.h"

namespace practice {

using engine::Vector2;
using engine::Vector3;

namespace {

// How far the bubble's pop grows it past its size, and how far its tail
// reaches out of its right edge when it points at the board.
constexpr float kPopOvershoot = 1.12f;
constexpr float kTailReach = 0.75f;
// Room between the board, the slot and the bubble.
constexpr float kGap = 0.6f;
// How much larger than on a 9:16 phone the board and the bubble may grow.
constexpr float kBoardGrow = 1.4f;
constexpr float kBubbleGrow = 1.3f;

float Lerp(float a, float b, float t) {
    return a + (b - a) * t;
}

}  // namespace

kit::Area MatchingTutorialLayout::LeftOfBoard() {
    return {{0, 0}, {0.5f - kBoardShare / 2, 1}};
}

kit::Area MatchingTutorialLayout::RightOfBoard() {
    return {{0.5f + kBoardShare / 2, 0}, {1, 1}};
}

Vector3 MatchingTutorialLayout::CellMiddle(int cell, float scale, Vector2 middle) {
    float x = middle.x + (static_cast<float>(cell % 3) - 1) * kCell * scale;
    float y = middle.y + (1 - static_cast<float>(cell / 3)) * kCell * scale;
    return {x, y, 0};
}

MatchingTutorialLayout::Measures MatchingTutorialLayout::For(const kit::Area& visible, float bubbleWidth) {
    Measures m;
    Vector2 size = visible.Size();
    if (size.x <= size.y) {
        m.boardScale = kit::FitScale({kBoardSide, kBoardSide}, kit::SafeArea(visible, kMargin));
        return m;
    }
    m.sideBySide = true;
    kit::Area room{{visible.min.x + kMargin, visible.min.y + kMargin},
                   {visible.max.x - kMargin, visible.max.y - kMargin}};
    float width = room.Size().x;
    // The board: its share of the width, and above the slot's ring up to the top.
    float s = std::min({kBoardGrow, kBoardShare * width / kBoardSide,
                        (room.max.y - kSlotY - kGap) / (kBoardSide + kSlotRadius)});
    m.boardScale = std::max(s, 0.0f);
    // The ring grows with the board while it stays above the bottom edge.
    m.slotScale = std::clamp((kSlotY - room.min.y) / kSlotRadius, 0.0f, std::max(m.boardScale, 1.0f));
    float lowest = kSlotY + kSlotRadius * m.slotScale + kGap;
    m.boardMiddle = {0, (lowest + room.max.y) / 2};

    // The bubble: centred left of the board, at the board's height.
    kit::Area left = LeftOfBoard();
    float zoneLeft = Lerp(room.min.x, room.max.x, left.min.x);
    float zoneRight = Lerp(room.min.x, room.max.x, left.max.x) - kGap;
    float zoneWidth = std::max(zoneRight - zoneLeft, 0.0f);
    float reach = bubbleWidth * kPopOvershoot + kTailReach;
    m.bubbleScale =
        std::min({kBubbleGrow, zoneWidth / reach, room.Size().y / (kBubbleHeight * kPopOvershoot)});
    m.bubbleMiddle = {(zoneLeft + zoneRight) / 2 - kTailReach * m.bubbleScale / 2, m.boardMiddle.y};
    return m;
}

void MatchingTutorialLayout::Apply() {
    engine::Camera* camera = engine::Camera::Main();
    if (!camera)
        return;
    kit::Area visible = kit::VisibleArea(*camera);
    if (visible.Size() != placedFor)
        PlaceFor(visible);
}

void MatchingTutorialLayout::PlaceFor(const kit::Area& visible) {
    placedFor = visible.Size();
    Place(For(visible, bubbleWidth));
}

void MatchingTutorialLayout::Place(const Measures& m) {
    float s = m.boardScale;
    if (plate) {
        plate->GetTransform().SetLocalPosition({m.boardMiddle.x, m.boardMiddle.y, 0});
        if (auto* shape = plate->GetComponent<engine::SpriteRenderer>())
            shape->size = {kBoardSide * s, kBoardSide * s};
    }
    for (int cell = 0; cell < static_cast<int>(pieces.size()); ++cell) {
        engine::GameObject* piece = pieces[static_cast<std::size_t>(cell)];
        if (!piece)
            continue;
        piece->GetTransform().SetLocalPosition(CellMiddle(cell, s, m.boardMiddle));
        piece->GetTransform().SetLocalScale({s, s, 1});
    }
    // Once found, the pair flies or lies in the slot, which stays where it is.
    bool pairWaits = !tutorial || (tutorial->stanje == 0 && !tutorial->kliknuo);
    for (auto [copy, cell] : {std::pair{firstCopy, firstCell}, std::pair{secondCopy, secondCell}}) {
        if (!copy || !pairWaits)
            continue;
        copy->GetTransform().SetLocalPosition(CellMiddle(cell, s, m.boardMiddle));
        for (const auto& piece : copy->Children())
            piece->GetTransform().SetLocalScale({s, s, 1});
    }
    if (slot)
        slot->GetTransform().SetLocalScale({m.slotScale, m.slotScale, 1});
    if (goOn)
        goOn->GetTransform().SetLocalPosition({m.boardMiddle.x, m.boardMiddle.y, 0});
    if (bubble) {
        bubble->GetTransform().SetLocalPosition({m.bubbleMiddle.x, m.bubbleMiddle.y, 0});
        bubble->GetTransform().SetLocalScale({m.bubbleScale, m.bubbleScale, 1});
    }
    // The tail points down at the board above it, or right at the board beside it.
    if (tail)
        tail->GetTransform().SetLocalPosition(
            m.sideBySide ? Vector3{bubbleWidth / 2, 0, 0} : Vector3{-bubbleWidth / 4, -kBubbleHeight / 2, 0});
}

}  // namespace practice
