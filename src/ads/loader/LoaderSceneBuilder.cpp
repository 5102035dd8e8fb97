// The loader on the game's sky: the four operation signs bounce in the middle
// while both bars fill, one along the bottom edge for the near player and one
// along the top edge, turned, for the player across the table; then the
// continue button takes the signs' place. Bars anchor to the top and bottom of
// the safe area; the middle group shrinks to fit narrow phones. On a landscape
// screen the bars run longer (as long as the screen allows when the loader
// opens) and everything grows, so the loader uses the width a portrait column
// would leave empty.
#include "ads/loader/LoaderSceneBuilder.h"

#include <array>

#include "ads/loader/LoaderNames.h"
#include "ads/loader/OnlineConnectionController.h"
#include "common/AnchorToSafeArea.h"
#include "common/SceneKit.h"
#include "localization/LocalizationManager.h"
#include "localization/LocalizationObjectController.h"
#include "localization/ServiceTexts.h"

namespace ads::loader {

using engine::Color;
using engine::GameObject;
using engine::Scene;
using engine::SortKey;
using engine::Vector2;

namespace {

constexpr float kCameraSize = 9.6f;
constexpr float kBarWidth = 8.0f;
constexpr float kBarHeight = 0.42f;
// On a landscape screen: how long the bars run, and how much the bars and the
// middle group grow (the middle group as far as the room between the bars allows).
constexpr float kLandscapeBarWidth = 12.0f;
constexpr float kLandscapeBarScale = 1.5f;
constexpr float kLandscapeMiddleScale = 1.6f;

/// One progress bar: a rounded track with a fill image, anchored to an edge.
engine::Image* Bar(Scene& s, const char* name, Vector2 anchor, float offsetY, bool turned) {
    // The bar's length is chosen once, for the screen the loader opens on; a
    // window turned afterwards only rescales it to fit.
    const float barWidth = kit::ScreenAspect() > 1.0f ? kLandscapeBarWidth : kBarWidth;
    auto* group = kit::Object(s, nullptr, std::string(name) + "Traka");
    kit::AnchorToSafeArea::Landscape wide;
    wide.anchor = anchor;
    wide.offset = {0, offsetY};
    wide.maxScale = kLandscapeBarScale;
    kit::Anchor(group, anchor, {0, offsetY}, {barWidth + 0.8f, 1.0f}, 0, wide);
    if (turned)
        group->GetTransform().SetLocalEulerAngles({0, 0, 180});
    kit::Shape(s, group, "Okvir", {0, 0, 0.02f}, kit::SpriteShape::RoundedRectangle,
               {barWidth + 0.2f, kBarHeight + 0.2f}, Color(1, 1, 1, 0.85f), SortKey{0, 1}, 0.5f);
    auto* fillObject = kit::Object(s, group, name, {0, 0, 0.01f});
    auto* fill = fillObject->AddComponent<engine::Image>();
    fill->shape = engine::SpriteShape::RoundedRectangle;
    fill->size = {barWidth, kBarHeight};
    fill->color = Color::Hex(0x43a047);
    fill->cornerRadius = 0.5f;
    fill->fillAmount = 0;
    fill->sorting = SortKey{0, 2};
    return fill;
}

GameObject* SignsAnimation(Scene& s, GameObject* parent) {
    auto* signs = kit::Object(s, parent, kChickens);
    const std::array<const char*, 4> glyphs = {"+", "\u2212", "\u00d7", "\u00f7"};
    const std::array<unsigned, 4> colors = {0xef5350, 0x66bb6a, 0xffa726, 0xab47bc};
    for (int i = 0; i < 4; ++i) {
        float x = -2.7f + 1.8f * static_cast<float>(i);
        auto* bubble =
            kit::Shape(s, signs, "Znak" + std::to_string(i), {x, 0, 0}, kit::SpriteShape::Circle,
                       {1.4f, 1.4f}, Color::Hex(colors[static_cast<std::size_t>(i)]), SortKey{0, 3});
        kit::Shadow(s, bubble->GetGameObject(), "Senka", {0, -0.1f, 0.01f}, {1.4f, 1.4f},
                    Color(0, 0, 0, 0.18f), SortKey{0, 2}, kit::kDefaultCorner, kit::SpriteShape::Circle);
        kit::Label(s, bubble->GetGameObject(), "Tekst", glyphs[static_cast<std::size_t>(i)], {0, 0.06f, 0},
                   1.1f, Color::White(), SortKey{0, 4});
        // Each sign hops in turn.
        engine::AnimationClip hop;
        hop.name = "Hop";
        hop.length = 1.2f;
        hop.wrapMode = engine::WrapMode::Loop;
        float t0 = 0.15f * static_cast<float>(i);
        hop.Curve(engine::AnimProperty::PosY,
                  {{0, 0}, {t0, 0}, {t0 + 0.2f, 0.55f}, {t0 + 0.4f, 0}, {1.2f, 0}});
        kit::PlayWhenShown(bubble->GetGameObject(), kit::AddAnimation(bubble->GetGameObject(), hop), "Hop");
    }
    auto* caption =
        kit::Label(s, signs, "LoadingCaption", "", {0, -1.7f, 0}, 0.6f, Color::Hex(0x1a3c6e), SortKey{0, 4});
    caption->maxWidth = 8.0f;
    caption->GetGameObject()->AddComponent<localization::LocalizationObjectController>()->indexInXml =
        localization::service::kLoading;
    return signs;
}

GameObject* ContinueButton(Scene& s, GameObject* parent) {
    Vector2 size{6.4f, 1.7f};
    auto* face = kit::Shape(s, parent, kContinueButton, {0, 0, 0}, kit::SpriteShape::RoundedRectangle, size,
                            Color::Hex(0x43a047), SortKey{0, 3}, 0.45f);
    kit::Shadow(s, face->GetGameObject(), "Senka", {0, -0.12f, 0.01f}, size, Color(0, 0, 0, 0.2f),
                SortKey{0, 2}, 0.45f);
    auto* caption = kit::Label(s, face->GetGameObject(), kContinueCaption, "", {0, 0.04f, 0}, 0.75f,
                               Color::White(), SortKey{0, 4});
    caption->maxWidth = size.x - 0.6f;
    caption->GetGameObject()->AddComponent<localization::LocalizationObjectController>()->indexInXml =
        localization::service::kContinue;
    // The loader picks taps by name through the ray; the button gives the press look.
    kit::AddCollider(face->GetGameObject(), size);
    kit::AddButton(face->GetGameObject(), size);
    face->GetGameObject()->SetActive(false);
    return face->GetGameObject();
}

}  // namespace

void BuildLoaderScene(Scene& s, const LoaderSceneInputs& inputs) {
    auto* camera = kit::MainCamera(s, kCameraSize, Color::Hex(0x6ec6f5));
    s.CreateObject("LocalizationManager")->AddComponent<localization::LocalizationManager>();
    kit::Picture(s, nullptr, "Pozadina", "pictures/background_sky", {0, 0, 5}, kit::CoverSize(kCameraSize),
                 SortKey{-10, 0});

    auto* middle = kit::Object(s, nullptr, "Sredina");
    kit::AnchorToSafeArea::Landscape wide;
    wide.maxScale = kLandscapeMiddleScale;
    // The title above the signs makes the group top-heavy: lowered, it stands midway between the bars.
    wide.offset = {0, -1.1f};
    kit::Anchor(middle, {0.5f, 0.5f}, {}, {8.4f, 9.0f}, 0, wide);
    // The game's name, as the menu shows it.
    auto* face =
        kit::Label(s, middle, "NaslovFaceOff", "Face-Off", {0, 3.4f, 0}, 1.7f, Color::White(), SortKey{0, 5});
    face->outlineColor = Color::Hex(0x1a3c6e);
    auto* math =
        kit::Label(s, middle, "NaslovMath", "MATH", {0, 1.8f, 0}, 1.6f, Color::Hex(0xffd54f), SortKey{0, 5});
    math->outlineColor = Color::Hex(0x1a3c6e);
    GameObject* signs = SignsAnimation(s, middle);
    signs->GetTransform().SetLocalPosition({0, -0.6f, 0});
    GameObject* button = ContinueButton(s, middle);
    button->GetTransform().SetLocalPosition({0, -0.9f, 0});

    engine::Image* bottom = Bar(s, kFillBar1, {0.5f, 0}, 1.2f, false);
    engine::Image* top = Bar(s, kFillBar2, {0.5f, 1}, -1.2f, true);

    // The loader stands under a start object that the online check switches on.
    auto* start = kit::Object(s, nullptr, kStartObject);
    auto* loader = kit::Object(s, start, kFakeLoader)->AddComponent<FakeLoader>();
    loader->HudCamera = camera;
    loader->buttonObject = button;
    loader->chickensObjects = signs;
    loader->fillImage1 = bottom;
    loader->fillImage2 = top;
    loader->startValues = inputs.startValues;

    if (inputs.onlineCheck) {
        start->SetActive(false);
        kit::Object(s, nullptr, kOnlineCheck)->AddComponent<OnlineConnectionController>()->startObject =
            start;
    }
}

}  // namespace ads::loader
