// The matching tutorial's layout in world units (camera size 12.7, the board
// scenes' height): the score and the skip button along the top of the safe
// area, the guide's speech bubble below them, a board of nine stickers of the
// picture grid in which one picture comes twice, and the empty slot at the
// bottom centre where the pair lands. Both copies of the pair carry a piece
// named "Element1", so a tap on either one takes the pair. The bubble has no
// collider: a tap on it is a tap on the background, which moves the
// messages on. MatchingTutorialLayout places the board, the pair, the slot
// and the bubble for the screen's shape (on a landscape one the bubble on the
// left, the score on the right); the score and the skip button keep to the
// corners by their anchors.
#include "game/practice/MatchingTutorialSceneBuilder.h"

#include <algorithm>
#include <array>
#include <string>

#include "common/AnchorToSafeArea.h"
#include "common/BackdropCover.h"
#include "common/SceneKit.h"
#include "engine/render/ParticleSystem.h"
#include "game/practice/GoOnSign.h"
#include "game/practice/MatchingTutorialLayout.h"
#include "game/practice/TutorialMatching.h"
#include "game/practice/TutorialMath.h"
#include "game/shared/PictureGrid.h"
#include "game/shared/Sounds.h"

namespace practice {

using engine::Color;
using engine::GameObject;
using engine::Scene;
using engine::SpriteShape;
using engine::Vector2;
using engine::Vector3;

namespace {

constexpr float kCameraSize = 12.7f;
constexpr float kMargin = MatchingTutorialLayout::kMargin;
// How far kit::PopClip grows a shape past its size.
constexpr float kPopOvershoot = 1.12f;
const Color kInk = Color::Hex(0x263238);

constexpr int kBackgroundLayer = 0;
constexpr int kBoardLayer = 1;
constexpr int kPairLayer = 2;
constexpr int kTopLayer = 3;
constexpr int kBurstLayer = 4;

// The board: three by three cells; the pair stands in two opposite corners.
constexpr float kSticker = 2.9f;
constexpr float kBoardSide = MatchingTutorialLayout::kBoardSide;

struct Cell {
    int red, kolona;  // picture of the grid
    float turn;       // degrees
};
// Row-major from the top left; cells 0 and 8 hold the pair (green fish with checks).
constexpr std::array<Cell, 9> kBoard = {{{1, 3, 25},
                                         {1, 1, -12},
                                         {3, 3, 8},
                                         {0, 3, -20},
                                         {4, 0, 14},
                                         {2, 4, -6},
                                         {1, 4, 18},
                                         {0, 2, -15},
                                         {1, 3, -38}}};
constexpr int kMainCell = 0;
constexpr int kOtherCell = 8;

void BuildBackground(Scene& s) {
    auto b = kit::CameraWithBackdrop(s, kCameraSize, Color::Hex(0x9ccc65), kUprightBackground,
                                     "pictures/background_meadow", kBackgroundLayer);
    kit::AddCollider(b.object, b.size);
    kit::KeepCovering(b);
}

void BuildScore(Scene& s, TutorialMatching* tutorial) {
    Vector2 size{2.4f, 2.4f};
    GameObject* score = kit::Object(s, nullptr, "Rezultat");
    // Landscape: right of the board, at its height, with the "+1" room beside it.
    Vector2 group{size.x + 2.4f, size.y};
    kit::Anchor(
        score, {0, 1}, {size.x / 2, -size.y / 2}, group, kMargin,
        {MatchingTutorialLayout::RightOfBoard(), {0.5f, 0.5f}, {size.x / 2 - group.x / 2, 2.0f}, 1.6f});
    kit::Shadow(s, score, "RezultatSenka", {0, -0.14f}, size, Color(0, 0, 0, 0.2f), {kTopLayer, 0}, 0.3f);
    kit::Shape(s, score, "Kockica", {}, SpriteShape::RoundedRectangle, size, Color::White(), {kTopLayer, 1},
               0.3f);
    tutorial->BrojPoena = kit::Label(s, score, "BrojPoena", "0", {0, 0.05f}, 1.6f, kInk, {kTopLayer, 2});

    // The "+1" rises from beside the score and fades.
    auto* plus = kit::Label(s, score, "Plus1", "+1", {2.3f, 0}, 1.3f, Color::Hex(0xff8f00), {kTopLayer, 3});
    plus->outlineColor = Color::White();
    engine::AnimationClip rise;
    rise.name = kPlusOneRiseClip;
    rise.length = 1.0f;
    rise.Curve(engine::AnimProperty::PosY, {{0, -0.3f}, {1.0f, 1.0f}});
    rise.Curve(engine::AnimProperty::ColorA, {{0, 1}, {0.6f, 1}, {1.0f, 0}});
    rise.Curve(engine::AnimProperty::ScaleX, {{0, 0.6f}, {0.25f, 1.15f}, {0.5f, 1}});
    rise.Curve(engine::AnimProperty::ScaleY, {{0, 0.6f}, {0.25f, 1.15f}, {0.5f, 1}});
    kit::AddAnimation(plus->GetGameObject(), rise);
    plus->GetGameObject()->SetActive(false);
    tutorial->Plus1 = plus->GetGameObject();
}

void BuildSkip(Scene& s, TutorialMatching* tutorial) {
    // Wide enough for the longest one-word label of the tables ("Überspringen").
    Vector2 size{6.2f, 1.8f};
    GameObject* skip = kit::Object(s, nullptr, kMatchingSkipButton);
    // Landscape: the top right corner of the whole screen.
    kit::Anchor(skip, {1, 1}, {-size.x / 2, -0.3f - size.y / 2}, size, kMargin,
                {{{0, 0}, {1, 1}}, {1, 1}, {-size.x / 2, -0.3f - size.y / 2}, 1});
    kit::Shadow(s, skip, "Senka", {0, -0.13f}, size, Color(0, 0, 0, 0.22f), {kTopLayer, 0}, 0.3f);
    kit::AddShape(skip, SpriteShape::RoundedRectangle, size, Color::Hex(0xfb8c00), {kTopLayer, 1}, 0.3f);
    kit::AddCollider(skip, size);
    kit::AddButton(skip, size);
    // The arrow says "go on" even when no table gives the word.
    kit::Picture(s, skip, "Strelica", "pictures/play", {size.x / 2 - 0.8f, 0, 0}, {1.2f, 1.2f},
                 {kTopLayer, 2});
    auto* label =
        kit::Label(s, skip, "skipTekst", "", {-0.6f, 0.04f, 0}, 0.74f, Color::White(), {kTopLayer, 2});
    label->maxWidth = size.x - 1.7f;
    tutorial->skipTekst = label;
}

void BuildBubble(Scene& s, TutorialMatching* tutorial, float width, MatchingTutorialLayout* layout) {
    // Narrow enough that the pop's overshoot stays on the screen.
    Vector2 size{std::min(width / kPopOvershoot, MatchingTutorialLayout::kBubbleWidth),
                 MatchingTutorialLayout::kBubbleHeight};
    // The holder moves and grows; the bubble itself pops.
    auto* holder = kit::Object(s, nullptr, "BubbleHolder", {0, MatchingTutorialLayout::kPortraitBubbleY});
    auto* bubble = kit::Object(s, holder, "Oblacic");
    layout->bubble = holder;
    layout->bubbleWidth = size.x;
    tutorial->Oblacic = bubble;
    kit::Shadow(s, bubble, "OblacicSenka", {0, -0.16f}, size, Color(0, 0, 0, 0.18f), {kTopLayer, 0}, 0.3f);
    kit::AddShape(bubble, SpriteShape::RoundedRectangle, size, Color::White(), {kTopLayer, 1}, 0.3f);
    // The tail points at the board.
    auto* tail = kit::Shape(s, bubble, "Rep", {-size.x / 4, -size.y / 2}, SpriteShape::Rectangle,
                            {1.0f, 1.0f}, Color::White(), {kTopLayer, 1});
    tail->GetGameObject()->GetTransform().SetLocalEulerAngles({0, 0, 45});
    layout->tail = tail->GetGameObject();

    // Five lines fit: the longest messages of the tables wrap to five on a 9:21 phone.
    auto* text = kit::Label(s, bubble, "TekstPoruke", "", {}, 0.86f, kInk, {kTopLayer, 2});
    text->maxWidth = size.x - 0.8f;
    text->lineSpacing = 1.1f;
    tutorial->Tekstovi = {text};
    kit::AddAnimation(bubble, kit::PopClip(kBubbleClip, 0.85f, 0.3f));
}

engine::SpriteRenderer* Sticker(Scene& s, GameObject* parent, const std::string& name, const Cell& cell,
                                int layer, int order) {
    return kit::Picture(s, parent, name, shared::PictureGrid::Path(cell.red, cell.kolona), {},
                        {kSticker, kSticker}, {layer, order});
}

// Where the board's parts stand and how large they are is the layout's.
void BuildBoard(Scene& s, TutorialMatching* tutorial, MatchingTutorialLayout* layout) {
    GameObject* board = kit::Object(s, nullptr, "SviElementi");
    tutorial->SviElementi = board;
    layout->plate = kit::Shape(s, board, "Tabla", {}, SpriteShape::RoundedRectangle, {kBoardSide, kBoardSide},
                               Color(1, 1, 1, 0.55f), {kBoardLayer, 0}, 0.12f)
                        ->GetGameObject();
    for (int i = 0; i < static_cast<int>(kBoard.size()); ++i) {
        if (i == kMainCell || i == kOtherCell)
            continue;
        const Cell& cell = kBoard[static_cast<std::size_t>(i)];
        auto* sticker = Sticker(s, board, "Deo" + std::to_string(i), cell, kBoardLayer, 1);
        sticker->GetGameObject()->GetTransform().SetLocalEulerAngles({0, 0, cell.turn});
        layout->pieces[static_cast<std::size_t>(i)] = sticker->GetGameObject();
    }
}

GameObject* BuildCopy(Scene& s, const std::string& name, int cellIndex, int order) {
    const Cell& cell = kBoard[static_cast<std::size_t>(cellIndex)];
    GameObject* copy = kit::Object(s, nullptr, name);
    copy->GetTransform().SetLocalEulerAngles({0, 0, cell.turn});
    GameObject* piece = kit::Object(s, copy, kElement1);
    kit::AddPicture(piece, shared::PictureGrid::Path(cell.red, cell.kolona), {kSticker, kSticker},
                    {kPairLayer, order});
    Vector2 hit{kSticker * 0.9f, kSticker * 0.9f};
    kit::AddCollider(piece, hit);
    kit::AddButton(piece, hit, {}, kit::PressLook::Tint);
    return copy;
}

void BuildPair(Scene& s, TutorialMatching* tutorial, MatchingTutorialLayout* layout) {
    tutorial->Glavni = BuildCopy(s, "Glavni", kMainCell, 2);
    // A gentle beat on the copy that waits to be found; it stops when tapped.
    kit::AddAnimation(tutorial->Glavni, kit::PulseClip("Mamac", 1.0f, 1.07f, 0.6f))->Play("Mamac");
    tutorial->Drugi = BuildCopy(s, "Drugi", kOtherCell, 1);
    layout->firstCopy = tutorial->Glavni;
    layout->firstCell = kMainCell;
    layout->secondCopy = tutorial->Drugi;
    layout->secondCell = kOtherCell;

    // The slot grows with the board on a landscape screen; the pair flies to its middle.
    GameObject* slot = kit::Object(s, nullptr, "Slot", {0, MatchingTutorialLayout::kSlotY, 0});
    layout->slot = slot;
    // The empty slot the pair flies to; the pair ends turned like it.
    auto* mask1 = kit::Shape(s, slot, "Maske1", {}, SpriteShape::Ring, {3.8f, 3.8f}, Color(1, 1, 1, 0.8f),
                             {kBoardLayer, 0});
    mask1->ringWidth = 0.1f;
    tutorial->Maske1 = mask1->GetGameObject();

    // The glow the pair lands in.
    GameObject* mask2 = kit::Object(s, slot, "Maske2");
    kit::AddPicture(mask2, "pictures/glow", {6.5f, 6.5f}, {kPairLayer, 0}, Color::Hex(0xffd54f));
    auto* ring = kit::Shape(s, mask2, "Obod", {}, SpriteShape::Ring, {3.9f, 3.9f}, Color::Hex(0xffc107),
                            {kPairLayer, 0});
    ring->ringWidth = 0.12f;
    kit::PlayWhenShown(mask2, kit::AddAnimation(mask2, kit::PopClip("Sija", 0.6f, 0.35f)), "Sija");
    mask2->SetActive(false);
    tutorial->Maske2 = mask2;

    auto* emitter = kit::Object(s, slot, "Emiter")->AddComponent<engine::ParticleSystem>();
    emitter->minSpeed = 4;
    emitter->maxSpeed = 9;
    emitter->minSize = 0.35f;
    emitter->maxSize = 0.7f;
    emitter->spawnRadius = 0.8f;
    emitter->sorting = {kBurstLayer, 0};
    tutorial->Emiter = emitter;
}

// A beating arrow in the middle of the emptied board once a tap goes on.
void BuildContinueSign(Scene& s, TutorialMatching* tutorial, MatchingTutorialLayout* layout) {
    GameObject* holder = kit::Object(s, nullptr, "Nastavak");
    auto* sign = holder->AddComponent<GoOnSign>();
    sign->tutorial = tutorial;
    GameObject* signObject = kit::Object(s, holder, "NastaviZnak");
    layout->goOn = signObject;
    kit::Shape(s, signObject, "Krug", {}, SpriteShape::Circle, {2.8f, 2.8f}, Color(1, 1, 1, 0.75f),
               {kBoardLayer, 0});
    kit::Picture(s, signObject, "Strelica", "pictures/play", {}, {2.3f, 2.3f}, {kBoardLayer, 1});
    kit::PlayWhenShown(signObject, kit::AddAnimation(signObject, kit::PulseClip("Kuca", 0.92f, 1.08f, 0.8f)),
                       "Kuca");
    signObject->SetActive(false);
    sign->sign = signObject;
}

}  // namespace

void BuildMatchingTutorialScene(Scene& s) {
    BuildBackground(s);
    auto* controller = s.CreateObject("TutorialMatching");
    auto* tutorial = controller->AddComponent<TutorialMatching>();
    tutorial->clickSound = kit::Sound(s, controller, "KlikZvuk", shared::Sounds::kClick);
    tutorial->correctSound = kit::Sound(s, controller, "TacnoZvuk", shared::Sounds::kCorrect);

    auto* layout = controller->AddComponent<MatchingTutorialLayout>();
    layout->tutorial = tutorial;

    kit::Area visible = kit::VisibleArea(kCameraSize);
    BuildScore(s, tutorial);
    BuildSkip(s, tutorial);
    BuildBubble(s, tutorial, kit::SafeArea(visible, kMargin).Size().x, layout);
    BuildBoard(s, tutorial, layout);
    BuildPair(s, tutorial, layout);
    BuildContinueSign(s, tutorial, layout);
    layout->PlaceFor(visible);
}

}  // namespace practice
