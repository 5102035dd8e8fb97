// What the race's builder files share: the board's measures on this screen,
// the seats' colours, the sorting layers, and the builders of the parts that
// lie over the board (the centre, the count-down, the pause panel, the banners
// and the end screen). Everything a player reads stands in that player's half
// and is turned to face them: the top half is laid out as the bottom one and
// turned half a circle about the centre.
#pragma once

#include <array>
#include <string>

#include "common/SceneKit.h"
#include "game/fourplayer/ManagerFruit4Player.h"

namespace fourplayer::layout {

/// The board fills the window: world y from -12.7 to 12.7, x from -halfWidth to halfWidth.
struct Measures {
    float halfWidth = 7.14f;
    bool threePlayers = false;
    /// The centre of a quarter, from the middle line.
    float Quarter() const { return halfWidth / 2; }
};

/// One seat: its light field colour and its strong colour, and where it sits (-1 or 1).
struct SeatLook {
    const char* suffix;  // "Dole", "DoleDesno", "Gore", "GoreDesno"
    unsigned lightColour, strongColour;
    float sx, sy;
};
/// Dole, DoleDesno, Gore, GoreDesno.
extern const std::array<SeatLook, 4> kSeatLooks;

// Sorting layers, back to front.
inline constexpr engine::SortKey kBackLayer = kit::kBoardBack;
inline constexpr engine::SortKey kPieceLayer{2, 0};
inline constexpr engine::SortKey kMiddleLayer{5, 0};
inline constexpr engine::SortKey kPanelLayer{8, 0};
inline constexpr engine::SortKey kBannerLayer{6, 0};

inline constexpr unsigned kDark = 0x2b2840;
inline constexpr unsigned kGrey = 0xd5d6de;

/// The 14 labels XML4Players4 fills, by label number.
using Tekstovi = std::array<engine::TextLabel*, 14>;

/// A button the controller judges by name: a shape with a collider at the pick depth, the
/// "Kliknuo" clip (it shrinks while held) and its own material, which darkens while held.
engine::GameObject* MakeButton(engine::Scene& s, engine::GameObject* parent, const std::string& objectName,
                               engine::Vector3 position, engine::SpriteShape shape, engine::Vector2 size,
                               unsigned colour, ManagerFruit4Player& m);

/// The four score squares and the pause button in the middle of the board.
void MakeMiddle(engine::Scene& s, ManagerFruit4Player& m, const Measures& measures);
/// The count-down group, with the rules in each half.
void Odbrojavanje(engine::Scene& s, ManagerFruit4Player& m, const Measures& measures, Tekstovi& texts);
/// The pause panel over the middle.
void MakePauseOverlay(engine::Scene& s, ManagerFruit4Player& m, const Measures& measures, Tekstovi& texts);
/// The win banners with their fireworks, and the end screen.
void MakeWinOverlay(engine::Scene& s, ManagerFruit4Player& m, const Measures& measures, Tekstovi& texts);

}  // namespace fourplayer::layout
