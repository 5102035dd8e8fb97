// The rules of a deal of the four-player race that need no scene: the deal
// level from the four scores, how many pieces are shown, the picture pool and
// its refill, the eleven pictures of a level, the scan that looks for a free
// place for one piece, the order in which the pieces are placed, and the idle
// animation patterns. ManagerFruit4Player plays them out on the scene; tests
// and benchmarks call them directly. Every draw goes through engine::Random,
// in the order the game has always drawn, so a seeded match replays exactly.
#pragma once

#include <array>
#include <functional>
#include <optional>
#include <vector>

#include "engine/math/Math.h"
#include "engine/time/Animation.h"

namespace fourplayer {

inline constexpr int kPieceCount = 14;
inline constexpr int kPictureCount = 11;
inline constexpr int kTargetSlot = 10;  // the material that carries the target
inline constexpr int kPoolMinimum = 40;
inline constexpr float kHalfHeight = 12.7f;
inline constexpr float kRowStep = 0.635f;
inline constexpr int kSteps = 20;
inline constexpr int kMaxDepth = 8;

/// A picture of the grid.
struct GridCell {
    int red = 0, kolona = 0;
    bool operator==(const GridCell&) const = default;
};

/// Deal level from the four scores: 0 with anyone at 9 or more, 1 at 7 or more,
/// 3 with everyone at 4 or less, else 2.
int DealLevel(const std::array<int, 4>& points);
/// Shown pieces for a sum of scores: 8 up to 2, 10 from 3 to 5, all 14 from 6.
int ShownCount(int total);
/// Below 40 numbers left, the pool starts again with 0 to 155 in order.
void NapuniListu(std::vector<int>& lista);
/// Draws the target from the pool (removing it) and the pictures of the eleven
/// material slots for `slucaj` 0 to 3; slot 10 is the target.
std::array<GridCell, kPictureCount> PostaviTeksture3(int slucaj, std::vector<int>& lista);

enum class Variant { Left1, Left2, Right1, Right2 };

/// Where a piece was put: centre, test radius (also its scale) and the extra turn.
struct Spot {
    engine::Vector3 position;
    float r = 0;
    float angle = 0;
};

/// The board's width: x runs from -desnaTacka to desnaTacka.
struct BoardEdges {
    float desnaTacka = 7.14f;
    float levaTacka() const { return -desnaTacka; }
    float sirina() const { return 2 * desnaTacka; }
};

/// One scan of 20 columns by 20 rows of the half `gore` (1 top, 0 bottom) for the
/// first cell where a sphere of the drawn radius is clear; draws the toss, the
/// radius and, when a cell is found, the turn.
/// `isClosed`, when given, may say that no cell of a whole column at x can be clear for a
/// radius (the scan then skips it, with the same result).
std::optional<Spot> Scan(Variant v, int gore, int dubina, const BoardEdges& board,
                         const std::function<bool(engine::Vector3, float)>& isFree,
                         const std::function<bool(float, float)>& isClosed = {});

/// One row of the placing order: which layout piece (index into the 14), its half,
/// and its scan in order A and in order B.
struct PlacementStep {
    int piece;
    int gore;
    Variant a, b;
    bool skipWithoutThird;  // skipped when there is no top-right player
};
const std::array<PlacementStep, kPieceCount>& PlacementOrder();

/// One idle animation of a pattern: piece, clip, wrap mode, speed range.
struct PieceAnimation {
    int piece;
    const char* clip;
    engine::WrapMode wrap;
    float fromSpeed, toSpeed;
};
/// The pieces pattern `mod` (0 to 12) animates, in order; patterns 0 and 12 none.
std::vector<PieceAnimation> AnimationPattern(int mod);

}  // namespace fourplayer
