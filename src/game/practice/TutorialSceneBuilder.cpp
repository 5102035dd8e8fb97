// The math tutorial's layout in world units (camera size 9.6, so the portrait
// reference shows 10.8 x 19.2): the meadow behind, which is also the tap
// target that moves the messages on; the player's score square at the top; the
// guide's speech bubble; the question with its three answers; and the skip
// button at the bottom. Everything that is tapped has a box collider at z = 0,
// the background one stands behind at z = 1, so a tap on the bubble or the
// question never counts as a tap on the background.
#include "game/practice/TutorialSceneBuilder.h"

#include <algorithm>
#include <array>

#include "engine/Animation.h"
#include "engine/Audio.h"
#include "engine/Camera.h"
#include "engine/Engine.h"
#include "engine/Physics.h"
#include "engine/Rendering.h"
#include "game/duel/Imena.h"
#include "game/duel/PustiNaPrikaz.h"
#include "game/duel/ScenaPomocnici.h"
#include "game/practice/TutorialMath.h"

namespace practice {

using engine::Color;
using engine::GameObject;
using engine::Scene;
using engine::Vector2;

namespace {

constexpr float kCameraSize = 9.6f;
const Color kInk = Color::Hex(0x263238);

using namespace duel::scena;

// The tutorial draws on one layer; orders set what stands in front.
constexpr int kSloj = kPanel;

GameObject* Place(Scene& s, GameObject* parent, const std::string& name, Vector2 at, float z = 0) {
    return Objekat(s, name, parent, {at.x, at.y, z});
}

engine::SpriteRenderer* Sprite(GameObject* object, Vector2 size, Color color, int order,
                               engine::SpriteShape shape = engine::SpriteShape::RoundedRectangle) {
    auto* sprite = Oblik(object, shape, size, color, kSloj, order);
    sprite->cornerRadius = 0.3f;
    return sprite;
}

engine::TextLabel* Text(GameObject* object, const std::string& text, float size, Color color, int order) {
    return Tekst(object, text, size, color, kSloj, order);
}

void BuildBackground(Scene& s) {
    auto* camera = Place(s, nullptr, "Main Camera", {0, 0}, -10);
    auto* cam = camera->AddComponent<engine::Camera>();
    cam->orthographicSize = kCameraSize;
    cam->backgroundColor = Color::Hex(0x9ccc65);

    // Covers the window whatever its shape, keeping its proportions.
    float height = 2 * kCameraSize, width = height * 0.5625f;
    float aspect = engine::Screen::Height() > 0 ? static_cast<float>(engine::Screen::Width()) /
                                                      static_cast<float>(engine::Screen::Height())
                                                : 0.5625f;
    float cover = std::max(1.0f, height * aspect / width);
    Vector2 size{width * cover, height * cover};
    auto* background = Place(s, nullptr, kPozadinaUspravna, {0, 0}, 1);
    auto* sprite = Sprite(background, size, Color::White(), 0, engine::SpriteShape::Texture);
    sprite->texture = "pictures/background_meadow";
    sprite->sorting.sortingLayer = kPozadina;
    Sudar(background, size);
}

// No caption over the square: the game tables have no word for it, and the
// bubble's "one point for you" explains the number in the player's language.
void BuildScore(Scene& s, TutorialMath* tutorial) {
    auto* square = Place(s, nullptr, "Kockica", {0, 7.3f});
    tutorial->Kockica = Sprite(square, {2.3f, 2.3f}, Color::White(), 2);
    Sprite(Place(s, square, "KockicaSenka", {0, -0.12f}), {2.3f, 2.3f}, Color(0, 0, 0, 0.2f), 1);
    tutorial->BrojPoena = Text(Place(s, square, "BrojPoena", {0, 0.05f}), "0", 1.5f, kInk, 4);
}

void BuildBubble(Scene& s, TutorialMath* tutorial) {
    auto* guide = Place(s, nullptr, "Vodic", {-3.9f, 0.1f});
    auto* guideSprite = Sprite(guide, {2.1f, 2.1f}, Color::White(), 3, engine::SpriteShape::Texture);
    guideSprite->texture = "pictures/star";

    auto* bubble = Place(s, nullptr, "Oblacic", {0.3f, 3.3f});
    tutorial->Oblacic = bubble;
    Sprite(bubble, {9.6f, 4.6f}, Color::White(), 2);
    Sudar(bubble, {9.6f, 4.6f});
    Sprite(Place(s, bubble, "OblacicSenka", {0, -0.14f}), {9.6f, 4.6f}, Color(0, 0, 0, 0.18f), 1);
    // The tail points down to the guide.
    auto* tail = Place(s, bubble, "Rep", {-3.2f, -2.25f});
    tail->GetTransform().SetLocalEulerAngles({0, 0, 45});
    Sprite(tail, {0.9f, 0.9f}, Color::White(), 2, engine::SpriteShape::Rectangle);

    auto* text = Text(Place(s, bubble, "TekstPoruke", {0, 0}), "", 0.76f, kInk, 4);
    text->maxWidth = 9.0f;
    text->lineSpacing = 1.1f;
    tutorial->TekstPoruke = text;

    bubble->AddComponent<engine::Animation>()->AddClip(Iskakanje(kOblacicClip, 0.85f, 0.3f));
}

void BuildQuestion(Scene& s, TutorialMath* tutorial) {
    auto* question = Place(s, nullptr, "Pitanje", {0, -3.2f});
    tutorial->Pitanje = question;
    auto* card = Place(s, question, "Jednacina", {0, 0.9f});
    Sprite(card, {8.6f, 2.2f}, Color::Hex(0xfffde7), 2);
    Sudar(card, {8.6f, 2.2f});
    Text(Place(s, card, "JednacinaTekst", {0, 0.05f}), "3 + 4 = ?", 1.3f, kInk, 4);

    // The middle answer is the right one; the tutorial knows it by name.
    const std::array<const char*, 3> values = {"6", "7", "8"};
    const std::array<unsigned, 3> colors = {0x42a5f5, 0xef5350, 0xffa726};
    for (int i = 0; i < 3; ++i) {
        auto* answer = Place(s, question, "DugmeRez" + std::to_string(i + 1),
                             {-3.0f + 3.0f * static_cast<float>(i), -1.6f});
        Sprite(answer, {2.5f, 2.2f}, Color::Hex(colors[static_cast<std::size_t>(i)]), 2);
        Sprite(Place(s, answer, "Senka", {0, -0.12f}), {2.5f, 2.2f}, Color(0, 0, 0, 0.2f), 1);
        Sudar(answer, {2.5f, 2.2f});
        Text(Place(s, answer, "Tekst", {0, 0.05f}), values[static_cast<std::size_t>(i)], 1.3f, Color::White(),
             4);
    }
}

// A gently beating arrow where the question was: tap anywhere to go on.
void BuildContinueHint(Scene& s, TutorialMath* tutorial) {
    auto* hint = Place(s, nullptr, "NastaviZnak", {0, -3.6f});
    Sprite(Place(s, hint, "Krug", {0, 0}), {2.6f, 2.6f}, Color(1, 1, 1, 0.75f), 2,
           engine::SpriteShape::Circle);
    auto* arrow = Sprite(Place(s, hint, "Strelica", {0, 0}), {2.2f, 2.2f}, Color::White(), 3,
                         engine::SpriteShape::Texture);
    arrow->texture = "pictures/play";
    engine::AnimationClip beat;
    beat.name = "Kuca";
    beat.length = 0.8f;
    beat.wrapMode = engine::WrapMode::PingPong;
    beat.Curve(engine::AnimProperty::ScaleX, {{0, 0.92f}, {0.8f, 1.08f}});
    beat.Curve(engine::AnimProperty::ScaleY, {{0, 0.92f}, {0.8f, 1.08f}});
    auto* animation = hint->AddComponent<engine::Animation>();
    animation->AddClip(beat);
    auto* play = hint->AddComponent<duel::PustiNaPrikaz>();
    play->animacija = animation;
    play->klip = "Kuca";
    hint->SetActive(false);
    tutorial->nastaviZnak = hint;
}

void BuildSkip(Scene& s, TutorialMath* tutorial) {
    // Wide enough for the longest one-word label of the tables ("Überspringen").
    Vector2 size{4.7f, 1.5f};
    auto* skip = Place(s, nullptr, kDugmeSkip, {2.6f, -8.2f});
    Sprite(skip, size, Color::Hex(0xfb8c00), 2);
    Sprite(Place(s, skip, "Senka", {0, -0.12f}), size, Color(0, 0, 0, 0.22f), 1);
    Sudar(skip, size);
    auto* label = Text(Place(s, skip, "skipTekst", {0, 0.04f}), "Skip", 0.74f, Color::White(), 4);
    label->maxWidth = size.x - 0.3f;
    tutorial->skipTekst = label;
}

}  // namespace

void BuildTutorialScene(Scene& s) {
    BuildBackground(s);
    auto* controller = s.CreateObject("TutorialMath");
    auto* tutorial = controller->AddComponent<TutorialMath>();
    tutorial->tacnoSound = Zvuk(s, controller, "TacnoZvuk", duel::Imena::kZvukTacno);
    tutorial->klikSound = Zvuk(s, controller, "KlikZvuk", duel::Imena::kZvukKlik);
    tutorial->scenePoruke = {"Tap the right answer!", "Well done! You got a point.",
                             "The first to tap the right answer wins the point.",
                             "A wrong answer costs a point.", "Ten points win the duel. Have fun!"};
    BuildScore(s, tutorial);
    BuildBubble(s, tutorial);
    BuildQuestion(s, tutorial);
    BuildContinueHint(s, tutorial);
    BuildSkip(s, tutorial);
}

}  // namespace practice
