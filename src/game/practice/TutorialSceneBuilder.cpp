// The math tutorial's layout in world units (camera size 9.6, so the portrait
// reference shows 10.8 x 19.2): the meadow behind, which is also the tap
// target that moves the messages on; the player's score square at the top; the
// guide's speech bubble; the question with its three answers; and the skip
// button at the bottom. Everything that is tapped has a box collider at z = 0,
// the background one stands behind at z = 1, so a tap on the bubble or the
// question never counts as a tap on the background. On a landscape screen the
// guide and its bubble take the left half and the score and the question the
// right one, both grown to use it, and the skip button the bottom right
// corner; the groups follow the window when it is turned.
#include "game/practice/TutorialSceneBuilder.h"

#include <array>

#include "common/AnchorToSafeArea.h"
#include "common/BackdropCover.h"
#include "common/SceneKit.h"
#include "game/practice/TutorialMath.h"
#include "game/shared/Sounds.h"

namespace practice {

using engine::Color;
using engine::GameObject;
using engine::Scene;
using engine::SpriteShape;
using engine::Vector2;

namespace {

constexpr float kCameraSize = 9.6f;
constexpr float kCorner = 0.3f;

// Landscape: each half of the screen, less a strip at the edges, and how much
// the groups may grow there.
constexpr float kEdge = 0.025f;
const kit::Area kLeftHalf{{kEdge, kEdge * 2}, {0.5f - kEdge / 2, 1 - kEdge * 2}};
const kit::Area kRightHalf{{0.5f + kEdge / 2, kEdge * 2}, {1 - kEdge, 1 - kEdge * 2}};
constexpr float kGrow = 1.5f;

// The groups' sizes, no wider than the narrowest portrait view (10.8), so that
// they keep their portrait size there. The guide's group: the bubble with its
// pop, the star below it; the question's: the card over the answers.
const Vector2 kGuideSize{10.6f, 7.0f};
const Vector2 kGuideMiddle{0.3f, 2.3f};
const Vector2 kQuestionSize{9.0f, 5.2f};
const Vector2 kQuestionMiddle{0, -3.56f};
// The question stands a little below the middle of its half, clear of the score.
constexpr float kQuestionDrop = 1.0f;

/// A holder at the world's centre for a group built at its portrait place;
/// on a landscape screen it moves the group's middle to the middle of `half`.
GameObject* Group(Scene& s, const std::string& name, Vector2 size, Vector2 middle, const kit::Area& half,
                  float drop = 0) {
    auto* holder = kit::Object(s, nullptr, name);
    kit::Anchor(holder, {0.5f, 0.5f}, {}, size, 0,
                {half, {0.5f, 0.5f}, {-middle.x, -middle.y - drop}, kGrow});
    return holder;
}
const Color kInk = Color::Hex(0x263238);

// The tutorial draws on one layer above the background; orders set what stands in front.
constexpr int kBackgroundLayer = 0;
constexpr int kLayer = 2;
constexpr engine::SortKey At(int order) {
    return {kLayer, order};
}

engine::SpriteRenderer* Rounded(GameObject* object, Vector2 size, Color color, int order) {
    return kit::AddShape(object, SpriteShape::RoundedRectangle, size, color, At(order), kCorner);
}

engine::TextLabel* Text(GameObject* object, const std::string& text, float size, Color color) {
    return kit::AddLabel(object, text, size, color, At(4));
}

void BuildBackground(Scene& s) {
    // Narrow windows zoom out until the layout's width fits; the meadow covers
    // whatever the camera then shows, keeping its proportions.
    auto b = kit::CameraWithBackdrop(s, kCameraSize, Color::Hex(0x9ccc65), kUprightBackground,
                                     "pictures/background_meadow", kBackgroundLayer, 5.4f);
    b.picture->cornerRadius = kCorner;
    kit::AddCollider(b.object, b.size);
    kit::KeepCovering(b);
}

// No caption over the square: the game tables have no word for it, and the
// bubble's "one point for you" explains the number in the player's language.
void BuildScore(Scene& s, TutorialMath* tutorial) {
    auto* square = kit::Object(s, nullptr, "Kockica", {0, 7.3f});
    // Landscape: at the top of the question's half.
    kit::Anchor(square, {0.5f, 1}, {0, -2.3f}, {2.4f, 2.4f}, 0, {kRightHalf, {0.5f, 1}, {0, -1.5f}, kGrow});
    tutorial->Kockica = Rounded(square, {2.3f, 2.3f}, Color::White(), 2);
    Rounded(kit::Object(s, square, "KockicaSenka", {0, -0.12f}), {2.3f, 2.3f}, Color(0, 0, 0, 0.2f), 1);
    tutorial->BrojPoena = Text(kit::Object(s, square, "BrojPoena", {0, 0.05f}), "0", 1.5f, kInk);
}

void BuildBubble(Scene& s, TutorialMath* tutorial) {
    auto* group = Group(s, "GuideGroup", kGuideSize, kGuideMiddle, kLeftHalf);
    auto* guide = kit::Object(s, group, "Vodic", {-3.9f, 0.1f});
    kit::AddPicture(guide, "pictures/star", {2.1f, 2.1f}, At(3))->cornerRadius = kCorner;

    auto* bubble = kit::Object(s, group, "Oblacic", {0.3f, 3.3f});
    tutorial->Oblacic = bubble;
    Rounded(bubble, {9.6f, 4.6f}, Color::White(), 2);
    kit::AddCollider(bubble, {9.6f, 4.6f});
    Rounded(kit::Object(s, bubble, "OblacicSenka", {0, -0.14f}), {9.6f, 4.6f}, Color(0, 0, 0, 0.18f), 1);
    // The tail points down to the guide.
    auto* tail = kit::Object(s, bubble, "Rep", {-3.2f, -2.25f});
    tail->GetTransform().SetLocalEulerAngles({0, 0, 45});
    kit::AddShape(tail, SpriteShape::Rectangle, {0.9f, 0.9f}, Color::White(), At(2), kCorner);

    auto* text = Text(kit::Object(s, bubble, "TekstPoruke"), "", 0.76f, kInk);
    text->maxWidth = 9.0f;
    text->lineSpacing = 1.1f;
    tutorial->TekstPoruke = text;

    kit::AddAnimation(bubble, kit::PopClip(kBubbleClip, 0.85f, 0.3f));
}

void BuildQuestion(Scene& s, TutorialMath* tutorial, GameObject* group) {
    auto* question = kit::Object(s, group, "Pitanje", {0, -3.2f});
    tutorial->Pitanje = question;
    auto* card = kit::Object(s, question, "Jednacina", {0, 0.9f});
    Rounded(card, {8.6f, 2.2f}, Color::Hex(0xfffde7), 2);
    kit::AddCollider(card, {8.6f, 2.2f});
    Text(kit::Object(s, card, "JednacinaTekst", {0, 0.05f}), "3 + 4 = ?", 1.3f, kInk);

    // The middle answer is the right one; the tutorial knows it by name.
    const std::array<const char*, 3> values = {"6", "7", "8"};
    const std::array<unsigned, 3> colors = {0x42a5f5, 0xef5350, 0xffa726};
    for (int i = 0; i < 3; ++i) {
        auto* answer = kit::Object(s, question, "DugmeRez" + std::to_string(i + 1),
                                   {-3.0f + 3.0f * static_cast<float>(i), -1.6f});
        Rounded(answer, {2.5f, 2.2f}, Color::Hex(colors[static_cast<std::size_t>(i)]), 2);
        Rounded(kit::Object(s, answer, "Senka", {0, -0.12f}), {2.5f, 2.2f}, Color(0, 0, 0, 0.2f), 1);
        kit::AddCollider(answer, {2.5f, 2.2f});
        Text(kit::Object(s, answer, "Tekst", {0, 0.05f}), values[static_cast<std::size_t>(i)], 1.3f,
             Color::White());
    }
}

// A gently beating arrow where the question was: tap anywhere to go on.
void BuildContinueHint(Scene& s, TutorialMath* tutorial, GameObject* group) {
    auto* hint = kit::Object(s, group, "NastaviZnak", {0, -3.6f});
    kit::AddShape(kit::Object(s, hint, "Krug"), SpriteShape::Circle, {2.6f, 2.6f}, Color(1, 1, 1, 0.75f),
                  At(2), kCorner);
    kit::AddPicture(kit::Object(s, hint, "Strelica"), "pictures/play", {2.2f, 2.2f}, At(3))->cornerRadius =
        kCorner;
    auto* animation = kit::AddAnimation(hint, kit::PulseClip("Kuca", 0.92f, 1.08f, 0.8f));
    kit::PlayWhenShown(hint, animation, "Kuca");
    hint->SetActive(false);
    tutorial->goOnSign = hint;
}

void BuildSkip(Scene& s, TutorialMath* tutorial) {
    // Wide enough for the longest one-word label of the tables ("Überspringen").
    Vector2 size{4.7f, 1.5f};
    auto* skip = kit::Object(s, nullptr, kMathSkipButton, {2.6f, -8.2f});
    // Landscape: the bottom right corner of the whole screen.
    kit::Anchor(skip, {1, 0}, {-2.8f, 1.4f}, size, 0,
                {{{0, kEdge * 2}, {1 - kEdge, 1}}, {1, 0}, {-size.x / 2, size.y / 2}, 1.2f});
    Rounded(skip, size, Color::Hex(0xfb8c00), 2);
    Rounded(kit::Object(s, skip, "Senka", {0, -0.12f}), size, Color(0, 0, 0, 0.22f), 1);
    kit::AddCollider(skip, size);
    auto* label = Text(kit::Object(s, skip, "skipTekst", {0, 0.04f}), "Skip", 0.74f, Color::White());
    label->maxWidth = size.x - 0.3f;
    tutorial->skipTekst = label;
}

}  // namespace

void BuildTutorialScene(Scene& s) {
    BuildBackground(s);
    auto* controller = s.CreateObject("TutorialMath");
    auto* tutorial = controller->AddComponent<TutorialMath>();
    tutorial->correctSound = kit::Sound(s, controller, "TacnoZvuk", shared::Sounds::kCorrect);
    tutorial->clickSound = kit::Sound(s, controller, "KlikZvuk", shared::Sounds::kClick);
    // No messages of the scene's own: a table that lacks them leaves the bubble empty.
    BuildScore(s, tutorial);
    BuildBubble(s, tutorial);
    // The question and the arrow that takes its place once it is answered.
    auto* play = Group(s, "QuestionGroup", kQuestionSize, kQuestionMiddle, kRightHalf, kQuestionDrop);
    BuildQuestion(s, tutorial, play);
    BuildContinueHint(s, tutorial, play);
    BuildSkip(s, tutorial);
}

}  // namespace practice
