// The practice board: its own camera shows y from -12.7 to 12.7 and the
// board's width follows the window, while the main camera frames every place
// the scan can put a piece, so that no piece is cut at an edge. Seven round
// stickers of the picture grid, each with a sphere collider of radius 1 that
// the deal scales to the piece's size; blockers that are never drawn; the
// quiet progress dots below the board, where the player sits; and one line
// above it that tells the player what to look for. The background
// has no collider, so a tap beside the pieces finds nothing and the overlap
// tests see only pieces and blockers.
#include "game/practice/PracticeSceneBuilder.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "common/SceneKit.h"
#include "game/practice/BoardFrame.h"
#include "game/practice/PracticeSkripta.h"
#include "game/practice/ProgressDots.h"
#include "localization/LocalizeMainScene.h"

namespace practice {

using engine::Color;
using engine::GameObject;
using engine::Scene;
using engine::SpriteShape;

namespace {

constexpr int kBackgroundLayer = 0;
constexpr int kPieceLayer = 1;
constexpr int kHintLayer = 3;

// Blockers: on a phone three small ones, so that the narrowest still has room
// for nearly every piece while the free places move from deal to deal. The
// scan fills the board from its left edge, so a wider board (a tablet, a
// desktop window) gets larger ones in proportion to the extra width, which
// push the pieces out across it.
constexpr int kPhoneBlockers = 3;
constexpr float kPhoneBlockerRadius = 1.2f;
constexpr float kPhoneBoardWidth = 2 * PracticeSkripta::kHeight * 9 / 16;
constexpr float kWideBlockersPerUnit = 0.7f;
constexpr float kWideBlockerRadius = 2.0f;

// The instruction's entry in the game texts, and its line height in board units.
constexpr int kEntryInstruction = 55;
constexpr float kInstructionSize = 1.0f;

constexpr float kDot = 0.42f;
constexpr float kDotStep = 0.85f;
constexpr float kBackButton = 1.3f;
// Left of the dots, one button's width clear of the first.
constexpr float kBackButtonX = (PracticeSkripta::kPointsToFinish - 1) / 2.0f * kDotStep + 1.4f;

struct Views {
    engine::Camera* main = nullptr;
    engine::Camera* board = nullptr;
    GameObject* background = nullptr;
};

Views BuildBackground(Scene& s) {
    kit::Backdrop backdrop = kit::CameraWithBackdrop(s, PracticeSkripta::kHeight, Color::Hex(0x7ec8e3),
                                                     "Pozadina", "pictures/background_sky", kBackgroundLayer);
    Views v{backdrop.camera, nullptr, backdrop.object};
    // The board's own view is never drawn: it only measures the board.
    v.board = kit::Object(s, nullptr, "KameraTable", {0, 0, -10})->AddComponent<engine::Camera>();
    v.board->orthographicSize = PracticeSkripta::kHeight;
    v.board->SetEnabled(false);
    return v;
}

void BuildBlockers(Scene& s, PracticeSkripta* practiceScript) {
    GameObject* parent = kit::Object(s, nullptr, "NevidljiviDole");
    float extraWidth = std::max(0.0f, kit::VisibleArea(PracticeSkripta::kHeight).Size().x - kPhoneBoardWidth);
    int wide = static_cast<int>(std::lround(extraWidth * kWideBlockersPerUnit));
    for (int i = 0; i < kPhoneBlockers + wide; ++i) {
        auto* blocker = kit::Object(s, parent, "Nevidljivi" + std::to_string(i), PracticeSkripta::OffBoard());
        blocker->AddComponent<engine::SphereCollider>()->radius =
            i < kPhoneBlockers ? kPhoneBlockerRadius : kWideBlockerRadius;
    }
    practiceScript->NevidljiviDole = parent;
}

// A piece of radius 1 before the deal scales it: a pale disc that marks its
// round place on the board, and the sticker drawn from one of the materials.
GameObject* BuildPiece(Scene& s, const std::string& name, const std::shared_ptr<engine::Material>& material,
                       int order) {
    GameObject* piece = kit::Object(s, nullptr, name, PracticeSkripta::OffBoard());
    piece->AddComponent<engine::SphereCollider>()->radius = 1.0f;
    kit::Shape(s, piece, "Podloga", {}, SpriteShape::Circle, {2.0f, 2.0f}, Color(1, 1, 1, 0.38f),
               {kPieceLayer, 2 * order});
    auto* sticker = kit::AddShape(piece, SpriteShape::Texture, {1.9f, 1.9f}, Color::White(),
                                  {kPieceLayer, 2 * order + 1});
    sticker->sharedMaterial = material;
    // Darkens while held on its disc: the practice plays no sound, so this is the feedback of a tap.
    kit::AddButton(piece, {2.0f, 2.0f}, {}, kit::PressLook::Tint)->round = true;
    return piece;
}

void BuildPieces(Scene& s, PracticeSkripta* practiceScript) {
    practiceScript->Materiali = {kit::NewMaterial("Meta"), kit::NewMaterial("Varijanta1"),
                                 kit::NewMaterial("Varijanta2")};
    // The target shows twice, variant 1 once and variant 2 four times, so the
    // target is the one picture on the board that comes exactly twice.
    constexpr std::array<int, 5> decoySlots = {2, 1, 2, 2, 2};
    for (std::size_t i = 0; i < practiceScript->LazniDole.size(); ++i)
        practiceScript->LazniDole[i] =
            BuildPiece(s, "LazniDole" + std::to_string(i), practiceScript->Materiali[decoySlots[i]],
                       static_cast<int>(i));
    practiceScript->PraviDole = BuildPiece(s, kRightBottom, practiceScript->Materiali[0], 5);
    // The second real piece scores under the second name.
    practiceScript->PraviGore = BuildPiece(s, kRightBottom2, practiceScript->Materiali[0], 6);
}

GameObject* BuildProgress(Scene& s, PracticeSkripta* practiceScript) {
    GameObject* row = kit::Object(s, nullptr, "Napredak");
    auto* dots = row->AddComponent<ProgressDots>();
    dots->controller = practiceScript;
    for (int i = 0; i < PracticeSkripta::kPointsToFinish; ++i) {
        float x = (static_cast<float>(i) - (PracticeSkripta::kPointsToFinish - 1) / 2.0f) * kDotStep;
        GameObject* dot = kit::Object(s, row, "Tacka" + std::to_string(i), {x, 0});
        kit::Shape(s, dot, "Obod", {}, SpriteShape::Circle, {kDot + 0.1f, kDot + 0.1f},
                   Color(0.1f, 0.2f, 0.35f, 0.35f), {kHintLayer, 0});
        dots->dots.push_back(
            kit::AddShape(dot, SpriteShape::Circle, {kDot, kDot}, dots->emptyColour, {kHintLayer, 1}));
        dots->pops.push_back(kit::AddAnimation(dot, kit::PopClip(kDotClip, 0.5f, 0.3f)));
    }
    // The way back sits in the same strip as the dots, where no piece is dealt.
    kit::BackButton(s, row, {-kBackButtonX, 0, 0}, kBackButton, {kHintLayer, 3},
                    [practiceScript] { practiceScript->Back(); });
    return row;
}

engine::TextLabel* BuildInstruction(Scene& s) {
    auto* label = kit::Label(s, nullptr, "Instruction", "Tap the picture you see two times!", {0, 0, -0.5f},
                             kInstructionSize, Color::White(), {kPieceLayer, 100});
    label->outlineColor = Color::Hex(0x1a3c6e);
    label->lineSpacing = 1.05f;
    auto* texts = label->GetGameObject()->AddComponent<localization::LocalizeMainScene>();
    texts->localizationTexts.push_back({label->GetGameObject(), kEntryInstruction});
    return label;
}

}  // namespace

void BuildPracticeScene(Scene& s) {
    Views views = BuildBackground(s);
    auto* practiceScript = s.CreateObject("PracticeSkripta")->AddComponent<PracticeSkripta>();
    practiceScript->viewCamera = views.board;
    BuildBlockers(s, practiceScript);
    BuildPieces(s, practiceScript);
    GameObject* progress = BuildProgress(s, practiceScript);

    auto* frame = views.main->GetGameObject()->AddComponent<BoardFrame>();
    frame->controller = practiceScript;
    frame->boardCamera = views.board;
    frame->progressRow = progress;
    frame->progressRowSize = {2 * (kBackButtonX + kBackButton / 2 + 0.2f), kBackButton};
    frame->background = views.background;
    frame->instructionLabel = BuildInstruction(s);
    frame->instruction = frame->instructionLabel->GetGameObject();
}

}  // namespace practice
