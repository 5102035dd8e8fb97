// Layout of the race for any window: the board fills the screen (world y from
// -12.7 to 12.7, the width following the window), split into four coloured
// quarters, one per seat. Under the shown pieces lie the things a layout is
// tested against: the blockers, scattered anew for each layout, and the edges,
// the middle lines and the middle square, which keep every piece inside its
// quarter, clear of the screen's edge and of the scores. The parts over the
// board are laid out in RaceLayout.cpp and RaceOverlays.cpp.
#include "game/fourplayer/FourPlayerSceneBuilder.h"

#include "engine/render/Camera.h"
#include "game/fourplayer/RaceLayout.h"
#include "game/fourplayer/RaceNames.h"
#include "game/shared/Sounds.h"
#include "localization/GameTextLoader.h"
#include "localization/LocalizationKeys.h"
#include "localization/TextTable.h"
#include "localization/XML4Players4.h"

namespace fourplayer {

namespace {

using engine::Color;
using engine::GameObject;
using engine::Scene;
using engine::SpriteShape;
using engine::Vector2;
using engine::Vector3;
using namespace layout;

constexpr float kPictureSize = 1.0f;  // picture width for a scale of 1: pieces of 1.8 to 4 units
constexpr float kLayoutRadius = 0.3f;
constexpr float kBeyondEdge = 0.9f;  // how far outside the screen the edges stand: half the smallest piece
constexpr float kMiddleRadius = 2.2f;
constexpr int kBlockersPerHalf = 1;  // blockers per half: small, or a narrow quarter may have no room left
constexpr float kPieceZ = -3.0f;

void Pozadina(Scene& s, const Measures& measures) {
    GameObject* background = kit::Object(s, nullptr, "Pozadina", {0, 0, 5});
    for (const SeatLook& seatLook : kSeatLooks) {
        const bool empty = measures.threePlayers && std::string(seatLook.suffix) == "GoreDesno";
        std::string objectName = seatLook.suffix;
        kit::Shape(s, background, "Polje" + objectName, {seatLook.sx * 30, seatLook.sy * 6.35f, 0},
                   SpriteShape::Rectangle, {60, 12.7f}, Color::Hex(empty ? kGrey : seatLook.lightColour),
                   kBackLayer);
        // The seat's corner: a soft quarter circle in the player's colour.
        kit::Shape(s, background, "Ugao" + objectName,
                   {seatLook.sx * measures.halfWidth, seatLook.sy * 12.7f, -0.1f}, SpriteShape::Circle,
                   {7, 7}, Color::Hex(empty ? 0x9a9cab : seatLook.strongColour, 0.16f),
                   {kBackLayer.sortingLayer, 1});
        if (empty) {
            auto* sign =
                kit::Picture(s, background, "NemaIgraca", "pictures/race/no_player",
                             {measures.Quarter(), 6.35f, -0.2f}, {4.2f, 4.2f}, {kBackLayer.sortingLayer, 2});
            sign->color = Color::Hex(0x9a9cab);
        }
    }
    kit::Shape(s, background, "LinijaUspravna", {0, 0, -0.3f}, SpriteShape::Rectangle, {0.14f, 25.4f},
               Color::White(), {kBackLayer.sortingLayer, 3});
    kit::Shape(s, background, "LinijaVodoravna", {0, 0, -0.3f}, SpriteShape::Rectangle,
               {4 * measures.halfWidth, 0.14f}, Color::White(), {kBackLayer.sortingLayer, 3});
}

void AddWall(Scene& s, GameObject* walls, ManagerFruit4Player& m, const std::string& objectName, Vector3 p,
             Vector2 v) {
    m.walls.push_back(kit::AddCollider(kit::Object(s, walls, objectName, p), v));
}

void Walls(Scene& s, ManagerFruit4Player& m, const Measures& measures) {
    GameObject* walls = kit::Object(s, nullptr, "Zidovi");
    const float w = measures.halfWidth, wide = 4 * w + 40;
    AddWall(s, walls, m, "ZidLevo", {-(w + kBeyondEdge + 5), 0, 0}, {10, 40});
    AddWall(s, walls, m, "ZidDesno", {w + kBeyondEdge + 5, 0, 0}, {10, 40});
    AddWall(s, walls, m, "ZidGore", {0, 12.7f + kBeyondEdge + 5, 0}, {wide, 10});
    AddWall(s, walls, m, "ZidDole", {0, -(12.7f + kBeyondEdge + 5), 0}, {wide, 10});
    AddWall(s, walls, m, "ZidUspravni", {}, {0.02f, 30});
    AddWall(s, walls, m, "ZidVodoravni", {}, {wide, 0.02f});
    // The scores in the middle: a round keep-out, which leaves the pieces more room than a square.
    auto* middle = kit::Object(s, walls, "ZidSredina")->AddComponent<engine::SphereCollider>();
    middle->radius = kMiddleRadius;
    m.walls.push_back(middle);
}

engine::AnimationClip TurnClip(const char* clipName, float fromAngle, float toAngle, float duration) {
    engine::AnimationClip clip;
    clip.name = clipName;
    clip.length = duration;
    clip.Curve(engine::AnimProperty::RotZ, {{0, fromAngle}, {duration, toAngle}}, "Slika");
    return clip;
}

GameObject* ShownPiece(Scene& s, GameObject* pieces, ManagerFruit4Player& m, std::size_t i,
                       const std::string& objectName) {
    GameObject* piece = kit::Object(s, pieces, objectName, {40, 40, kPieceZ});
    // A flat box, not a sphere: a big piece's sphere would reach the pick ray's start and not be hit.
    kit::AddCollider(piece, {kPictureSize, kPictureSize});
    auto* picture =
        kit::AddPicture(kit::Object(s, piece, "Slika"), "", {kPictureSize, kPictureSize}, kPieceLayer);
    picture->sharedMaterial = m.Materiali[i < 4 ? kTargetSlot : i - 4];
    picture->SetEnabled(false);
    m.piecePictures[i] = picture;
    auto* animation = piece->AddComponent<engine::Animation>();
    animation->AddClip(TurnClip(RaceNames::kSpinClip, 0, 360, 3));
    animation->AddClip(TurnClip(RaceNames::kSwayClip, -22, 22, 0.9f));
    m.SviDelovi[i] = piece;
    return piece;
}

GameObject* LayoutPiece(Scene& s, GameObject* layout, ManagerFruit4Player& m, std::size_t i,
                        const std::string& objectName) {
    GameObject* pom = kit::Object(s, layout, objectName, m.pomeriUDjavola);
    // Smaller than the picture: a later piece's test sphere (1.8 at least) keeps the pictures apart,
    // even next to the largest piece (4), and quarters hold more pieces.
    pom->AddComponent<engine::SphereCollider>()->radius = kLayoutRadius;
    m.SviDeloviNovi[i] = pom;
    return pom;
}

void Delovi(Scene& s, ManagerFruit4Player& m) {
    for (int i = 0; i < kPictureCount; ++i)
        m.Materiali[static_cast<std::size_t>(i)] = kit::NewMaterial("Materijal" + std::to_string(i));
    GameObject* pieces = kit::Object(s, nullptr, "Delovi");
    GameObject* layout = kit::Object(s, nullptr, "Raspored");
    m.Delovi = pieces;
    m.PraviDole = ShownPiece(s, pieces, m, 0, RaceNames::kRightBottom);
    m.PraviDoleDesno = ShownPiece(s, pieces, m, 1, RaceNames::kRightBottomRight);
    m.PraviGore = ShownPiece(s, pieces, m, 2, RaceNames::kRightTop);
    m.PraviGoreDesno = ShownPiece(s, pieces, m, 3, RaceNames::kRightTopRight);
    m.PraviDolePom = LayoutPiece(s, layout, m, 0, "PraviDolePom");
    m.PraviDoleDesnoPom = LayoutPiece(s, layout, m, 1, "PraviDoleDesnoPom");
    m.PraviGorePom = LayoutPiece(s, layout, m, 2, "PraviGorePom");
    m.PraviGoreDesnoPom = LayoutPiece(s, layout, m, 3, "PraviGoreDesnoPom");
    // Decoys 4 to 13 alternate so that the first eight shown give every quarter one.
    const std::size_t topDecoys[5] = {4, 5, 8, 10, 12}, bottomDecoys[5] = {6, 7, 9, 11, 13};
    for (std::size_t e = 0; e < 5; ++e) {
        std::string n = std::to_string(e);
        ShownPiece(s, pieces, m, topDecoys[e], RaceNames::kFalseTop + n);
        ShownPiece(s, pieces, m, bottomDecoys[e], RaceNames::kFalseBottom + n);
        m.LazniGore[e] = LayoutPiece(s, layout, m, topDecoys[e], "PomGore" + n);
        m.LazniDole[e] = LayoutPiece(s, layout, m, bottomDecoys[e], "PomDole" + n);
    }
    m.NevidljiviGore = kit::Object(s, nullptr, "NevidljiviGore");
    m.NevidljiviDole = kit::Object(s, nullptr, "NevidljiviDole");
    for (int i = 0; i < kBlockersPerHalf; ++i) {
        for (GameObject* parentObject : {m.NevidljiviGore, m.NevidljiviDole}) {
            GameObject* n =
                kit::Object(s, parentObject, parentObject->Name() + std::to_string(i), m.pomeriUDjavola);
            n->AddComponent<engine::SphereCollider>()->radius = 0.2f;
        }
    }
}

void RaceSounds(Scene& s, ManagerFruit4Player& m, GameObject* o) {
    m.WinerZvuk = kit::Sound(s, o, "WinerZvuk", shared::Sounds::kWin);
    m.PogodioZvuk = kit::Sound(s, o, "PogodioZvuk", shared::Sounds::kCorrect);
    m.PromashioZvuk = kit::Sound(s, o, "PromashioZvuk", shared::Sounds::kWrong);
    m.DugmeSound = kit::Sound(s, o, "DugmeSound", shared::Sounds::kClick);
    m.odbrojavanjeSound = kit::Sound(s, o, "OdbrojavanjeSound", shared::Sounds::kCountdown);
}

void BuildRace(Scene& s, bool threePlayers) {
    kit::Board board = kit::OpenBoard(s, {12.7f, Color::Hex(0xeef2f7)});
    Measures measures;
    measures.halfWidth = board.visible.max.x;
    measures.threePlayers = threePlayers;

    GameObject* controller = kit::Object(s, nullptr, "ManagerFruit4Player");
    auto& m = *controller->AddComponent<ManagerFruit4Player>();
    m.Treca = threePlayers;
    RaceSounds(s, m, controller);
    Pozadina(s, measures);
    Walls(s, m, measures);
    Delovi(s, m);

    Tekstovi texts{};
    MakeMiddle(s, m, measures);
    Odbrojavanje(s, m, measures, texts);
    MakePauseOverlay(s, m, measures, texts);
    MakeWinOverlay(s, m, measures, texts);

    // The scene's own texts, which stay when no language is stored: those of the default language.
    if (auto table = localization::TextTable::LoadGame(localization::kDefaultLanguage))
        localization::ApplyEntries(*table, localization::kDefaultLanguage, texts,
                                   localization::XML4Players4::kEntryOfLabel);
    auto* xml = kit::Object(s, nullptr, "XML4Players4")->AddComponent<localization::XML4Players4>();
    xml->Tekstovi.assign(texts.begin(), texts.end());
}

}  // namespace

void BuildFourPlayerScene(Scene& scene) {
    BuildRace(scene, false);
}

void BuildThreePlayerScene(Scene& scene) {
    BuildRace(scene, true);
}

}  // namespace fourplayer
