// The consent scene on a calm, even background: a question, a year wheel on a
// white card with a soft band behind the middle year, round arrows above and
// below it that can be held, a hint, the confirm button (grey and pale while
// the placeholder is chosen) and a short note on why we ask. Nothing on the
// screen favours one answer over another. While the consent module is asked,
// a spinner with "Loading…" takes the wheel's place. The whole group keeps to
// the safe area and shrinks to fit narrow phones; on a landscape screen the
// question and the wheel stand on the left, the hint, Confirm and the note on
// the right. The wheel can be dragged and
// flicked; on the desktop the mouse wheel and Page Up / Page Down turn it, the
// Up and Down keys hold the arrows and Enter confirms.
#include "services/consent/ConsentSceneBuilder.h"

#include "common/AnchorToSafeArea.h"
#include "common/LandscapeColumns.h"
#include "common/SceneKit.h"
#include "localization/LocalizationManager.h"
#include "localization/LocalizationObjectController.h"
#include "localization/ServiceTexts.h"
#include "services/consent/ConfirmButtonLook.h"
#include "services/consent/ConsentNames.h"
#include "services/consent/GDPRController.h"
#include "services/consent/HoldButton.h"
#include "services/consent/KeyClick.h"
#include "services/consent/NeutralAgeScreenController.h"
#include "services/consent/QuillmarkHelper.h"

namespace consent {

using engine::Color;
using engine::GameObject;
using engine::Scene;
using engine::SortKey;
using engine::Vector2;
using engine::Vector3;

namespace {

constexpr float kCameraSize = 9.6f;
const Color kBackground = Color::Hex(0xe8eef5);
const Color kInk = Color::Hex(0x2f3e4e);
const Color kSoftInk = Color::Hex(0x5f6f80);
const Color kAccent = Color::Hex(0x4a7fb5);
const Color kDisabled = Color::Hex(0xb8c2cc);
constexpr float kYearSpacing = 0.92f;
constexpr float kWheelCenterY = 1.1f;

void Localize(engine::TextLabel* label, int entry) {
    label->GetGameObject()->AddComponent<localization::LocalizationObjectController>()->indexInXml = entry;
}

engine::TextLabel* Text(Scene& s, GameObject* parent, const char* name, int entry, Vector3 at, float size,
                        Color color, float maxWidth, bool bold) {
    auto* label = kit::Label(s, parent, name, "", at, size, color, SortKey{0, 5}, bold);
    label->maxWidth = maxWidth;
    Localize(label, entry);
    return label;
}

/// A round arrow button that steps the wheel while it is held.
void Arrow(Scene& s, GameObject* parent, const char* name, float direction, float y, engine::KeyCode key,
           std::function<void()> press, std::function<void()> release, engine::AudioSource* click) {
    auto* face = kit::Shape(s, parent, name, {0, y, 0}, kit::SpriteShape::Circle, {1.5f, 1.5f}, kAccent,
                            SortKey{0, 3});
    kit::Shadow(s, face->GetGameObject(), "Senka", {0, -0.08f, 0.01f}, {1.5f, 1.5f}, Color(0, 0, 0, 0.15f),
                SortKey{0, 2}, kit::kDefaultCorner, kit::SpriteShape::Circle);
    // A chevron of two rounded bars, pointing up (direction 1) or down (-1).
    for (int side = -1; side <= 1; side += 2) {
        // For the up arrow the left arm (side -1) is turned by +45 degrees and the right one by
        // -45, so their tops lean together. With direction -1 both angles flip and the arms meet
        // at the bottom; the small y offset flips with them.
        auto* arm = kit::Shape(s, face->GetGameObject(), side < 0 ? "Levo" : "Desno",
                               {0.17f * static_cast<float>(side), -0.06f * direction, 0},
                               kit::SpriteShape::RoundedRectangle, {0.62f, 0.17f}, Color::White(),
                               SortKey{0, 4}, 0.5f);
        arm->GetGameObject()->GetTransform().SetLocalEulerAngles(
            {0, 0, -45.0f * static_cast<float>(side) * direction});
    }
    auto* button = kit::AddButton(face->GetGameObject(), {1.6f, 1.6f});
    auto* hold = face->GetGameObject()->AddComponent<HoldButton>();
    hold->button = button;
    hold->key = key;
    // HoldButton calls this once when a press begins, so the click sounds once however long the
    // arrow is held. The captured audio source has to live as long as the arrow.
    hold->onPress = [press = std::move(press), click] {
        click->Play();
        press();
    };
    // Also runs when the object is disabled during a press, so the wheel learns that the hold has
    // ended even if the screen is hidden meanwhile.
    hold->onRelease = std::move(release);
}

NeutralAgeScreenController* BuildAgeScreen(Scene& s, engine::AudioSource* click) {
    auto* screen = kit::Object(s, nullptr, names::kAgeScreen);
    // On a landscape screen the group stays whole at the centre, and its parts stand in two columns.
    kit::Anchor(screen, {0.5f, 0.5f}, {}, {9.6f, 18.4f}, 0, {});
    auto* wheel = screen->AddComponent<NeutralAgeScreenController>();
    wheel->alphaFactor = 0.55f;
    wheel->scaleFactor = 0.84f;
    GameObject* parts = kit::Object(s, screen, "AgeScreenParts");

    Text(s, parts, names::kAgeTitle, localization::service::kAgeQuestion, {0, 7.9f, 0}, 0.78f, kInk, 9.0f,
         true);
    // The wheel moves as one part: its years are placed by the controller within it.
    GameObject* wheelGroup = kit::Object(s, parts, "AgeWheel");

    float cardHeight = kYearSpacing * names::kWheelLabels + 0.4f;
    auto* card =
        kit::Shape(s, wheelGroup, "WheelCard", {0, kWheelCenterY, 0.2f}, kit::SpriteShape::RoundedRectangle,
                   {5.4f, cardHeight}, Color::White(), SortKey{0, 0}, 0.12f);
    kit::Shadow(s, card->GetGameObject(), "Senka", {0, -0.12f, 0.01f}, {5.4f, cardHeight},
                Color(0, 0, 0, 0.08f), SortKey{0, -1}, 0.12f);
    // Drags start anywhere on the card, the year labels included.
    wheel->dragArea = kit::Object(s, wheelGroup, names::kWheelDragArea, {0, kWheelCenterY, 0});
    kit::AddCollider(wheel->dragArea, {5.4f, cardHeight});
    kit::Shape(s, wheelGroup, "WheelBand", {0, kWheelCenterY, 0.1f}, kit::SpriteShape::RoundedRectangle,
               {5.0f, 1.12f}, Color::Hex(0xdde8f3), SortKey{0, 1}, 0.3f);
    // The years belong to the drag area they are dragged on.
    for (int i = 0; i < names::kWheelLabels; ++i) {
        float y = kYearSpacing * static_cast<float>(names::kWheelLabels / 2 - i);
        auto* year = kit::Label(s, wheel->dragArea, names::kYearPrefix + std::to_string(i), "", {0, y, 0},
                                0.86f, kInk, SortKey{0, 5});
        wheel->TransformsArray.push_back(year->GetGameObject());
    }
    float top = kWheelCenterY + cardHeight / 2;
    float bottom = kWheelCenterY - cardHeight / 2;
    Arrow(
        s, wheelGroup, names::kUpArrow, 1, top + 1.0f, engine::KeyCode::Up,
        [wheel] { wheel->UpArrowPressed(); }, [wheel] { wheel->UpArrowReleased(); }, click);
    Arrow(
        s, wheelGroup, names::kDownArrow, -1, bottom - 1.0f, engine::KeyCode::Down,
        [wheel] { wheel->DownArrowPressed(); }, [wheel] { wheel->DownArrowReleased(); }, click);

    auto* hint = Text(s, parts, names::kAgeHint, localization::service::kAgeHint, {0, bottom - 2.5f, 0},
                      0.56f, kSoftInk, 9.0f, false);

    Vector2 confirmSize{6.0f, 1.5f};
    auto* confirm =
        kit::Shape(s, parts, names::kConfirmButton, {0, -7.05f, 0}, kit::SpriteShape::RoundedRectangle,
                   confirmSize, kAccent, SortKey{0, 3}, 0.45f);
    auto* caption = kit::Label(s, confirm->GetGameObject(), names::kConfirmCaption, "", {0, 0.03f, 0}, 0.62f,
                               Color::White(), SortKey{0, 4});
    caption->maxWidth = confirmSize.x - 0.5f;
    Localize(caption, localization::service::kConfirm);
    auto* button = kit::AddButton(confirm->GetGameObject(), confirmSize, [click] { click->Play(); });
    wheel->confirmBtn = button;
    confirm->GetGameObject()->AddComponent<KeyClick>()->button = button;
    auto* look = confirm->GetGameObject()->AddComponent<ConfirmButtonLook>();
    look->button = button;
    look->face = confirm;
    look->caption = caption;
    look->enabledColor = kAccent;
    look->disabledColor = kDisabled;

    auto* why = Text(s, parts, names::kAgeWhy, localization::service::kAgeWhy, {0, -8.6f, 0}, 0.46f, kSoftInk,
                     9.0f, false);

    // Landscape: the question above the wheel on the left; the hint, Confirm and the note on the right.
    auto* columns = screen->AddComponent<kit::LandscapeColumns>();
    columns->parts = parts;
    columns->grown = {parts};
    columns->split = -5.3f;
    columns->left = {8.8f, -5.0f};
    columns->right = {-5.2f, -9.4f};
    columns->columnWidth = 9.6f;
    columns->gap = 1.6f;
    columns->padding = 0.4f;
    columns->margin = 0.5f;
    columns->maxScale = 1.3f;
    // Beside the tall wheel the hint and the note have room to read larger than in portrait.
    columns->rightTexts = {hint, why};
    columns->rightGrowth = 1.3f;
    return wheel;
}

GameObject* BuildLoader(Scene& s) {
    auto* loader = kit::Object(s, nullptr, names::kLoader);
    kit::Anchor(loader, {0.5f, 0.5f}, {}, {8.0f, 4.0f});
    kit::Shape(s, loader, "SpinnerTrack", {0, 0.6f, 0.1f}, kit::SpriteShape::Ring, {1.8f, 1.8f},
               Color::Hex(0xcfdbe7), SortKey{0, 1})
        ->ringWidth = 0.18f;
    // An empty pivot: the dot hangs 0.82 above it, so turning the pivot carries the dot around the
    // ring.
    auto* spinner = kit::Object(s, loader, "Spinner", {0, 0.6f, 0});
    kit::Shape(s, spinner, "SpinnerDot", {0, 0.82f, 0}, kit::SpriteShape::Circle, {0.34f, 0.34f}, kAccent,
               SortKey{0, 2});
    engine::AnimationClip spin;
    spin.name = "Spin";
    spin.length = 1.1f;
    spin.wrapMode = engine::WrapMode::Loop;
    // One full turn in 1.1 s. -360 degrees looks the same as 0, so the loop restarts without a
    // visible jump; the last key has to stay at spin.length.
    spin.Curve(engine::AnimProperty::RotZ, {{0, 0}, {1.1f, -360}});
    kit::PlayWhenShown(spinner, kit::AddAnimation(spinner, spin), "Spin");
    auto* caption =
        kit::Label(s, loader, names::kLoaderCaption, "", {0, -1.1f, 0}, 0.6f, kSoftInk, SortKey{0, 5});
    caption->maxWidth = 8.0f;
    Localize(caption, localization::service::kLoading);
    // Stays hidden until GDPRController::RequestGdprStatus turns it on.
    loader->SetActive(false);
    return loader;
}

}  // namespace

void BuildConsentScene(Scene& s, ads::sdk::ConsentModule* consentModule) {
    kit::MainCamera(s, kCameraSize, kBackground);
    s.CreateObject("LocalizationManager")->AddComponent<localization::LocalizationManager>();
    auto* click = kit::Sound(s, nullptr, "KlikZvuk", "sounds/click");

    auto* gdpr = s.CreateObject(kGdprControllerObject)->AddComponent<GDPRController>();
    // Awake connects the wheel's answer only if this pointer is already set, so it has to be
    // filled before the controller's Awake runs.
    gdpr->_neutralAgeScreenController = BuildAgeScreen(s, click);
    gdpr->_loader = BuildLoader(s);
    gdpr->sceneToLoadIndex = kSceneToLoadIndex;
    gdpr->consentModule = consentModule;

    s.CreateObject(names::kQuillmarkHelper)->AddComponent<QuillmarkHelper>();
}

}  // namespace consent
