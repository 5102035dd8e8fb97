// The math tutorial's layout in world units (camera size 9.6, so the portrait
// reference shows 10.8 x 19.2): the meadow behind, which is also the tap
// target that moves the messages on; the player's score square at the top; the
// guide's speech bubble; the question with its three answers; and the skip
// button at the bottom. Everything that is tapped has a box collider at z = 0,
// the background one stands behind at z = 1, so a tap on the bubble or the
// question never counts as a tap on the background.
#include "game/practice/TutorialSceneBuilder.h"

#include <array>

#include "common/AnchorToSafeArea.h"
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
    auto b = kit::CameraWithBackdrop(s, kCameraSize, Color::Hex(0x9ccc65), kPozadinaUspravna,
                                     "pictures/background_meadow", kBackgroundLayer, 5.4f);
    b.picture->cornerRadius = kCorner;
    kit::AddCollider(b.object, b.size);
}

// No caption over the square: the game tables have no word for it, and the
// bubble's "one point for you" explains the number in the player's language.
void BuildScore(Scene& s, TutorialMath* tutorial) {
    auto* square = kit::Object(s, nullptr, "Kockica", {0, 7.3f});
    kit::Anchor(square, {0.5f, 1}, {0, -2.3f});
    tutorial->Kockica = Rounded(square, {2.3f, 2.3f}, Color::White(), 2);
    Rounded(kit::Object(s, square, "KockicaSenka", {0, -0.12f}), {2.3f, 2.3f}, Color(0, 0, 0, 0.2f), 1);
    tutorial->BrojPoena = Text(kit::Object(s, square, "BrojPoena", {0, 0.05f}), "0", 1.5f, kInk);
}

void BuildBubble(Scene& s, TutorialMath* tutorial) {
    auto* guide = kit::Object(s, nullptr, "Vodic", {-3.9f, 0.1f});
    kit::AddPicture(guide, "pictures/star", {2.1f, 2.1f}, At(3))->cornerRadius = kCorner;

    auto* bubble = kit::Object(s, nullptr, "Oblacic", {0.3f, 3.3f});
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

    kit::AddAnimation(bubble, kit::PopClip(kOblacicClip, 0.85f, 0.3f));
}

void BuildQuestion(Scene& s, TutorialMath* tutorial) {
    auto* question = kit::Object(s, nullptr, "Pitanje", {0, -3.2f});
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
void BuildContinueHint(Scene& s, TutorialMath* tutorial) {
    auto* hint = kit::Object(s, nullptr, "NastaviZnak", {0, -3.6f});
    kit::AddShape(kit::Object(s, hint, "Krug"), SpriteShape::Circle, {2.6f, 2.6f}, Color(1, 1, 1, 0.75f),
                  At(2), kCorner);
    kit::AddPicture(kit::Object(s, hint, "Strelica"), "pictures/play", {2.2f, 2.2f}, At(3))->cornerRadius =
        kCorner;
    auto* animation = kit::AddAnimation(hint, kit::PulseClip("Kuca", 0.92f, 1.08f, 0.8f));
    kit::PlayWhenShown(hint, animation, "Kuca");
    hint->SetActive(false);
    tutorial->nastaviZnak = hint;
}

void BuildSkip(Scene& s, TutorialMath* tutorial) {
    // Wide enough for the longest one-word label of the tables ("Überspringen").
    Vector2 size{4.7f, 1.5f};
    auto* skip = kit::Object(s, nullptr, kDugmeSkip, {2.6f, -8.2f});
    kit::Anchor(skip, {1, 0}, {-2.8f, 1.4f});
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
    tutorial->tacnoSound = kit::Sound(s, controller, "TacnoZvuk", shared::Sounds::kCorrect);
    tutorial->klikSound = kit::Sound(s, controller, "KlikZvuk", shared::Sounds::kClick);
    // No messages of the scene's own: a table that lacks them leaves the bubble empty.
    BuildScore(s, tutorial);
    BuildBubble(s, tutorial);
    BuildQuestion(s, tutorial);
    BuildContinueHint(s, tutorial);
    BuildSkip(s, tutorial);
}

}  // namespace practice
