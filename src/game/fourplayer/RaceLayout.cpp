// The middle of the board and the count-down. The four score squares sit
// round the pause button, each turned to face its seat; the count-down shows,
// in each half, the rules for the two players of that half and, in each
// quarter, the number and "Get ready!" for that quarter's player.
#include "game/fourplayer/RaceLayout.h"

#include <algorithm>

#include "game/fourplayer/RaceNames.h"

namespace fourplayer::layout {

using engine::Color;
using engine::GameObject;
using engine::Scene;
using engine::SpriteShape;
using engine::Vector2;
using engine::Vector3;

// The order is shared: the member arrays in MakeMiddle and Odbrojavanje are indexed by the same
// seat number, and index 3 is the seat left empty with three players. The last two numbers are the
// signs of the seat's side in x and y.
const std::array<SeatLook, 4> kSeatLooks = {{
    {"Dole", 0xd3e8ff, 0x1f6fd6, -1, -1},
    {"DoleDesno", 0xd7f3d2, 0x2e9440, 1, -1},
    {"Gore", 0xffeccb, 0xe07800, -1, 1},
    {"GoreDesno", 0xffd9e7, 0xd6246a, 1, 1},
}};

namespace {

// Distance of each square's centre from the middle on both axes. With a side of 1.5 the inner
// edges lie at 1.3 - 0.75 = 0.55, which leaves a gap of 1.1 between neighbours, so change the two
// values together.
constexpr float kSquareFromMiddle = 1.3f;
constexpr float kSquareSide = 1.5f;

// The players at the top look from the other side, so their squares are turned by half a circle to
// read upright.
float SeatTurn(const SeatLook& seatLook) {
    return seatLook.sy > 0 ? 180.0f : 0.0f;
}

// Shrinks the object to nine tenths and ends there; the clip itself contains no way back to full
// size.
engine::AnimationClip MakePressedClip() {
    engine::AnimationClip clip;
    clip.name = RaceNames::kPressedClip;
    clip.length = 0.08f;
    clip.Curve(engine::AnimProperty::ScaleX, {{0, 1}, {0.08f, 0.9f}})
        .Curve(engine::AnimProperty::ScaleY, {{0, 1}, {0.08f, 0.9f}});
    return clip;
}

}  // namespace

// Builds a button from shadow, figure, collider and press animation, and appends it to
// `m.dugmici`. Each call adds an entry, so the order of the calls is the order of that list.
GameObject* MakeButton(Scene& s, GameObject* parent, const std::string& objectName, Vector3 position,
                       SpriteShape shape, Vector2 size, unsigned colour, ManagerFruit4Player& m) {
    GameObject* o = kit::Object(s, parent, objectName, position);
    kit::Shadow(s, o, objectName + "Senka", {0, -0.12f, 0.05f}, size, kit::Shade(colour, 0.6f),
                {kPanelLayer.sortingLayer, 2}, 0.35f, shape);
    auto* figure = kit::AddShape(o, shape, size, Color::White(), {kPanelLayer.sortingLayer, 3}, 0.35f);
    // The shape stays white and the colour goes on a material made for this button, so recolouring
    // it leaves the other buttons alone.
    figure->sharedMaterial = kit::NewMaterial(objectName);
    figure->sharedMaterial->color = Color::Hex(colour);
    kit::AddCollider(o, size);
    kit::AddAnimation(o, MakePressedClip());
    m.dugmici.push_back(o);
    return o;
}

// Builds the score squares, the pause button and the back button, and stores in `m` the materials,
// labels and pause object that the race changes later. Those members are set only once this has
// run.
void MakeMiddle(Scene& s, ManagerFruit4Player& m, const Measures& measures) {
    GameObject* middle = kit::Object(s, nullptr, "Sredina", {0, 0, -4.5f});
    // Square numbers: 1 DoleDesno, 2 GoreDesno, 3 Dole, 4 Gore.
    std::shared_ptr<engine::Material>* squares[] = {&m.kockica3, &m.kockica1, &m.kockica4, &m.kockica2};
    // Follows the seat order of `kSeatLooks`, as the array of materials does. Both hold addresses
    // of members of `m`, so the loop can fill the members through them.
    engine::TextLabel** scoreLabels[] = {&m.ScoreDole, &m.ScoreDoleDesno, &m.ScoreGore, &m.ScoreGoreDesno};
    for (std::size_t i = 0; i < kSeatLooks.size(); ++i) {
        const SeatLook& seatLook = kSeatLooks[i];
        // The empty seat keeps its square with a grey frame, and its material and label are still
        // made, so no member stays null.
        const bool empty = measures.threePlayers && i == 3;
        std::string objectName = seatLook.suffix;
        // The signs put the seat in its corner: Gore, with -1 and 1, lands at (-1.3, 1.3).
        GameObject* o = kit::Object(s, middle, "Kockica" + objectName,
                                    {seatLook.sx * kSquareFromMiddle, seatLook.sy * kSquareFromMiddle, 0});
        o->GetTransform().SetLocalEulerAngles({0, 0, SeatTurn(seatLook)});
        // The frame is 0.24 larger than the square, which leaves a rim of 0.12 on each side.
        kit::Shape(s, o, "Okvir" + objectName, {0, 0, 0.05f}, SpriteShape::RoundedRectangle,
                   {kSquareSide + 0.24f, kSquareSide + 0.24f},
                   Color::Hex(empty ? 0xa7a9b6 : seatLook.strongColour), kMiddleLayer, 0.28f);
        auto* whiteSquare =
            kit::Shape(s, o, "Kvadrat" + objectName, {}, SpriteShape::RoundedRectangle,
                       {kSquareSide, kSquareSide}, Color::White(), {kMiddleLayer.sortingLayer, 1}, 0.24f);
        *squares[i] = kit::NewMaterial("kockica" + objectName);
        // The square and the member of `m` share one material, so a colour set through `kockica1`
        // to `kockica4` shows on the square.
        whiteSquare->sharedMaterial = *squares[i];
        auto* scoreLabel = kit::Label(s, o, "Score" + objectName, "0", {0, 0.02f, -0.05f}, 1.15f,
                                      Color::Hex(seatLook.strongColour), {kMiddleLayer.sortingLayer, 2});
        *scoreLabels[i] = scoreLabel;
        if (empty)
            scoreLabel->GetGameObject()->SetActive(false);
    }
    GameObject* pauza = kit::Object(s, middle, RaceNames::kPauseObject, {0, 0, -0.1f});
    kit::Shadow(s, pauza, "PauzaSenka", {0, -0.08f, 0.05f}, {1.2f, 1.2f}, Color(0, 0, 0, 0.25f),
                {kMiddleLayer.sortingLayer, 3}, 0.5f, SpriteShape::Circle);
    kit::AddPicture(pauza, "pictures/pause", {1.2f, 1.2f}, {kMiddleLayer.sortingLayer, 4});
    kit::AddCollider(pauza, {1.2f, 1.2f});
    kit::AddAnimation(pauza, kit::PopClip(RaceNames::kPressClip, 0.85f, 0.2f));
    m.PauzaDugme = pauza;
    // A touch player's Escape, on the middle line beside the scores, where no piece is dealt.
    ManagerFruit4Player* race = &m;
    // The centre lies 1.3 + 0.75 + 1.5 = 3.55 left of the middle, clear of the squares. The
    // callback keeps a plain pointer to the manager, which must therefore outlive the button.
    kit::BackButton(s, middle, {-(kSquareFromMiddle + kSquareSide / 2 + 1.5f), 0, -0.1f}, 1.2f,
                    {kMiddleLayer.sortingLayer, 4}, [race] {
                        if (race->DugmeSound)
                            race->DugmeSound->Play();
                        race->Back();
                    });
}

// Builds both halves of the count-down and hands its labels out in two ways: numbers and
// animations go into `m`, hints, rules and captions into `texts`. The latter start empty, and
// their wording has to be set through those slots.
void Odbrojavanje(Scene& s, ManagerFruit4Player& m, const Measures& measures, Tekstovi& texts) {
    GameObject* wholeCountdown = kit::Object(s, nullptr, "OdbrojavanjeCelo", {0, 0, -4.6f});
    m.OdbrojavanjeCelo = wholeCountdown;
    // Leaves 0.7 free at each side of the board: a half width of 7.14 gives 12.88. The cap of 13.2
    // takes over from a half width of 7.3.
    const float textWidth = std::min(2 * measures.halfWidth - 1.4f, 13.2f);
    engine::TextLabel** numberLabels[] = {&m.TekstBrojDole, &m.TekstBrojDoleDesno, &m.TekstBrojGore,
                                          &m.TekstBrojGoreDesno};
    engine::Animation** countAnimators[] = {&m.BrojiAnimator, &m.BrojiAnimator2, &m.BrojiAnimator3,
                                            &m.BrojiAnimator4};
    // Slots in `texts` for the captions, in seat order. They are not consecutive, because 0 and 1
    // hold the hints and 4 and 5 the rules.
    const int captions[] = {2, 3, 10, 11};
    for (int gore = 0; gore < 2; ++gore) {
        // Each half is laid out in its own players' frame: left and right as they see them.
        GameObject* half = kit::Object(s, wholeCountdown, gore ? "OdbrojavanjeGore" : "OdbrojavanjeDole");
        // Turning the whole half lets both use the same local positions: y = -5.35 in the top half
        // ends up at 5.35 on the board, upright for the players there.
        half->GetTransform().SetLocalEulerAngles({0, 0, gore ? 180.0f : 0.0f});
        // The rules on a card, so they read well across the middle line.
        const engine::Vector2 card{std::min(textWidth + 0.8f, 14.0f), 3.9f};
        // The negative sorting orders keep the shadow and card beneath the texts, which use the
        // layer's own order.
        kit::Shadow(s, half, gore ? "KarticaGoreSenka" : "KarticaDoleSenka", {0, -5.5f, 0.15f}, card,
                    Color(0, 0, 0, 0.12f), {kMiddleLayer.sortingLayer, -2}, 0.14f);
        kit::Shape(s, half, gore ? "KarticaGore" : "KarticaDole", {0, -5.35f, 0.1f},
                   SpriteShape::RoundedRectangle, card, Color(1, 1, 1, 0.9f), {kMiddleLayer.sortingLayer, -1},
                   0.14f);
        auto* hint = kit::Label(s, half, gore ? "UputstvoGore" : "UputstvoDole", "", {0, -4.4f, 0}, 0.82f,
                                Color::Hex(kDark), kMiddleLayer);
        hint->maxWidth = textWidth;
        auto* rule = kit::Label(s, half, gore ? "PraviloGore" : "PraviloDole", "", {0, -6.5f, 0}, 0.6f,
                                Color::Hex(kDark), kMiddleLayer, false);
        rule->maxWidth = textWidth;
        texts[gore ? 1 : 0] = hint;
        texts[gore ? 5 : 4] = rule;
        for (int side = 0; side < 2; ++side) {
            // Bottom half: left Dole, right DoleDesno; top half, seen from the top: left GoreDesno.
            const std::size_t i = gore ? (side == 0 ? 3 : 2) : static_cast<std::size_t>(side);
            const SeatLook& seatLook = kSeatLooks[i];
            std::string objectName = seatLook.suffix;
            // The side is meant as the players see it. In the turned top half, GoreDesno stands at
            // local -Quarter(), which becomes +Quarter() on the board, the same side as its score
            // square.
            const float x = (side == 0 ? -1.0f : 1.0f) * measures.Quarter();
            // The card ends at -5.35 - 1.95 = -7.3 and the circle of radius 1.5 begins at -7.8, so
            // 0.5 stays free between them. Moving or enlarging either one uses up that gap.
            GameObject* number = kit::Object(s, half, "Broji" + objectName, {x, -9.3f, 0});
            kit::Shape(s, number, "KrugBroja" + objectName, {0, 0, 0.05f}, SpriteShape::Circle, {3.0f, 3.0f},
                       Color::Hex(seatLook.strongColour), kMiddleLayer);
            *numberLabels[i] = kit::Label(s, number, "TekstBroj" + objectName, "3", {0, 0.05f, 0}, 2.1f,
                                          Color::White(), {kMiddleLayer.sortingLayer, 1});
            *countAnimators[i] =
                kit::AddAnimation(number, kit::PulseClip(RaceNames::kOdbrojavanje, 1, 1.12f, 0.5f));
            auto* readyCaption = kit::Label(s, half, "Spremi" + objectName, "", {x, -11.7f, 0}, 0.66f,
                                            Color::Hex(seatLook.strongColour), kMiddleLayer);
            // Each caption has one side of the board to itself; the 0.5 taken off keeps
            // neighbouring captions apart.
            readyCaption->maxWidth = measures.halfWidth - 0.5f;
            texts[static_cast<std::size_t>(captions[i])] = readyCaption;
            // The empty seat's objects are built and then hidden, so the pointers in `m` and
            // `texts` stay valid and code that sets all seats needs no special case.
            if (measures.threePlayers && i == 3) {
                number->SetActive(false);
                readyCaption->GetGameObject()->SetActive(false);
            }
        }
    }
}

}  // namespace fourplayer::layout
