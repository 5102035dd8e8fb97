/*
 * Fills the lower part of the options panel with two mode buttons and two points steppers, and
 * gives the dialog pointers to the looks, number labels and end covers. Clicks go straight back
 * into the dialog; this code keeps no state of its own. Labels that need translating are added to
 * `texts` with their game-text entry. The click handlers hold the bare dialog pointer, so the
 * dialog has to outlive the buttons.
 */
#include "game/menu/OptionsDuelControls.h"

#include <array>
#include <string>

#include "game/menu/MainSceneNames.h"
#include "game/menu/MenuLook.h"
#include "game/menu/OptionsDialog.h"

namespace menu {

namespace {

using engine::Color;
using engine::GameObject;
using engine::Vector2;

// Entries of the game-text table.
enum Entry { kEntryTwoPlayers = 57, kEntryVsComputer = 58, kEntryPointsToWin = 59 };

// Heights run down the panel: the 108 high mode buttons cover -246 to -354, the 100 high stepper
// rows -438 to -538, and the heading sits between them.
constexpr float kModeY = -300;
constexpr float kPointsHeadingY = -402;
constexpr float kPointsY = -488;
// The duel's colours of the bottom and the top seat.
constexpr std::array<unsigned, 2> kSeatColors = {0x4d96ff, 0xff7b54};
const Color kPale = Color::Hex(0xe3e8ee);
const Color kMuted = Color::Hex(0x78909c);

// Builds each choice twice on the same spot, once per look, with one shared click handler. Index 0
// is two players and 1 the computer, in the captions as in the dialog's arrays. Which look shows
// is left to the dialog.
void BuildModeChoice(engine::Scene& s, GameObject* panel, OptionsDialog* dialog,
                     std::vector<localization::LocalizationPair>& texts) {
    const std::array<const char*, 2> captions = {"Two players", "Against the computer"};
    const std::array<int, 2> entries = {kEntryTwoPlayers, kEntryVsComputer};
    const std::array<unsigned, 2> faces = {0x7e57c2, 0x00897b};
    Vector2 size{390, 108};
    for (std::size_t i = 0; i < 2; ++i) {
        // At a width of 390 these centres give -400 to -10 and 10 to 400, a gap of 20.
        Vector2 at{i == 0 ? -205.0f : 205.0f, kModeY};
        bool computer = i == 1;
        auto pick = [dialog, computer] { dialog->SetAgainstComputer(computer); };

        auto* on =
            kit::Shape(s, panel, names::kModeSelected[i], {at.x, at.y}, engine::SpriteShape::RoundedRectangle,
                       size, Color::Hex(faces[i]), {0, kFace}, kCorner)
                ->GetGameObject();
        // The rim is 14 larger than the face, so 7 stick out on each side, which fits into the gap
        // of 20.
        kit::Shape(s, on, "Rim", {0, 0}, engine::SpriteShape::RoundedRectangle, {size.x + 14, size.y + 14},
                   Color::Hex(0xffd54f), {0, kShadow}, kCorner);
        auto* onLabel = kit::Label(s, on, "Tekst", captions[i], {0, 2}, 46, Color::White(), {0, kText});
        onLabel->maxWidth = 360;
        Clickable(on, size, pick);

        auto* off = kit::Shape(s, panel, names::kModeUnselected[i], {at.x, at.y},
                               engine::SpriteShape::RoundedRectangle, size, kPale, {0, kFace}, kCorner)
                        ->GetGameObject();
        auto* offLabel = kit::Label(s, off, "Tekst", captions[i], {0, 2}, 44, kMuted, {0, kText}, false);
        offLabel->maxWidth = 360;
        Clickable(off, size, pick);

        // Each look has a label object of its own, so both are registered under the same entry;
        // otherwise one look would keep its English caption.
        texts.push_back({onLabel->GetGameObject(), entries[i]});
        texts.push_back({offLabel->GetGameObject(), entries[i]});
        dialog->modeSelected[i] = on;
        dialog->modeUnselected[i] = off;
    }
}

// One seat's stepper: its colour, then minus, the number and plus.
void BuildStepper(engine::Scene& s, GameObject* panel, OptionsDialog* dialog, int seat) {
    // `seat` picks from the per-seat arrays: 0 is the bottom seat, placed left, and 1 the top
    // seat, placed right.
    auto index = static_cast<std::size_t>(seat);
    Color color = Color::Hex(kSeatColors[index]);
    float x = seat == 0 ? -205.0f : 205.0f;
    auto* row = kit::Shape(s, panel, std::string("PointsRow") + (seat == 0 ? "Bottom" : "Top"), {x, kPointsY},
                           engine::SpriteShape::RoundedRectangle, {390, 100}, Color::Hex(0xeef2f6),
                           {0, kFace}, kCorner)
                    ->GetGameObject();
    kit::Shape(s, row, "Seat", {-148, 0}, engine::SpriteShape::Circle, {66, 66}, color, {0, kDecal});
    kit::Shape(s, row, "SeatRing", {-148, 0}, engine::SpriteShape::Ring, {78, 78}, Color::White(),
               {0, kText});

    // Measured from the row's centre, minus covers -99 to -11 and plus 91 to 179; the number at 40
    // lies midway between them.
    const std::array<const char*, 2> signs = {"\u2212", "+"};
    const std::array<float, 2> xs = {-55, 135};
    for (std::size_t k = 0; k < 2; ++k) {
        int by = k == 0 ? -1 : 1;
        const char* name = k == 0 ? names::kPointsMinus[index] : names::kPointsPlus[index];
        Vector2 size{88, 80};
        auto* step = kit::Shape(s, row, name, {xs[k], 0}, engine::SpriteShape::RoundedRectangle, size, color,
                                {0, kDecal}, kCorner)
                         ->GetGameObject();
        kit::Label(s, step, "Tekst", signs[k], {0, 4}, 70, Color::White(), {0, kText});
        // `seat` and `by` are captured by value, because the click comes long after this loop pass
        // has ended.
        Clickable(step, size, [dialog, seat, by] { dialog->StepPoints(seat, by); });
        // Over a step that can go no further: the button fades.
        auto* end = kit::Shape(s, step, "AtEnd", {0, 0}, engine::SpriteShape::RoundedRectangle, size,
                               Color(0.93f, 0.95f, 0.96f, 0.7f), {0, kIcon}, kCorner)
                        ->GetGameObject();
        dialog->pointsEnds[index][k] = end;
    }
    // The text 10 is what the label is built with; the dialog gets the pointer so that it can
    // write the seat's number.
    dialog->pointsLabels[index] =
        kit::Label(s, row, names::kPointsValue[index], "10", {40, 4}, 66, kInk, {0, kText});
}

}  // namespace

void BuildDuelControls(engine::Scene& s, GameObject* panel, OptionsDialog* dialog,
                       std::vector<localization::LocalizationPair>& texts) {
    BuildModeChoice(s, panel, dialog, texts);
    auto* heading =
        kit::Label(s, panel, "PointsHeading", "Points to win", {0, kPointsHeadingY}, 50, kInk, {0, kText});
    heading->maxWidth = 820;
    texts.push_back({heading->GetGameObject(), kEntryPointsToWin});
    BuildStepper(s, panel, dialog, 0);
    BuildStepper(s, panel, dialog, 1);
}

}  // namespace menu
