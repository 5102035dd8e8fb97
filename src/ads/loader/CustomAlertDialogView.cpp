// The look of the desktop alert dialog: the scene dims behind a white card
// with the title and two buttons, decline on the left and confirm on the
// right as on the phone. It stands on its own canvas above every scene and
// keeps to the safe area. The title is centred in the room above the buttons,
// which holds six lines (the question and a note under it). On a landscape
// screen the card grows, so that its text reads at the size a phone shows.
#include "ads/loader/CustomAlertDialogAsHelper.h"
#include "ads/loader/LoaderNames.h"
#include "common/AnchorToSafeArea.h"
#include "common/SceneKit.h"

namespace ads::loader {

using engine::Color;
using engine::SortKey;
using engine::Vector2;

namespace {
// Above everything a scene draws.
constexpr int kDialogLayer = 100;

engine::TextLabel* DialogButton(engine::Scene& s, engine::GameObject* card, const char* name,
                                const char* captionName, float x, Color face, Color text,
                                std::function<void()> onClick) {
    Vector2 size{390, 130};
    auto* shape = kit::Shape(s, card, name, {x, -215, 0}, kit::SpriteShape::RoundedRectangle, size, face,
                             SortKey{kDialogLayer, 3}, 0.4f);
    auto* caption =
        kit::Label(s, shape->GetGameObject(), captionName, "", {0, 4, 0}, 54, text, SortKey{kDialogLayer, 4});
    caption->maxWidth = size.x - 40;
    kit::AddButton(shape->GetGameObject(), size, std::move(onClick));
    return caption;
}
}  // namespace

CustomAlertDialogAsHelper* BuildCustomAlertDialog(engine::Scene& s) {
    auto* canvas = kit::ScreenCanvas(s, kAlertDialog, 1);
    engine::GameObject* root = canvas->GetGameObject();
    auto* dialog = root->AddComponent<CustomAlertDialogAsHelper>();

    auto* view = kit::Object(s, root, "AlertView");
    dialog->view = view;
    // The dim backdrop takes every tap that misses the card, as a modal dialog does.
    auto* dim = kit::Shape(s, view, "AlertDim", {0, 0, 0.02f}, kit::SpriteShape::Rectangle, {20000, 20000},
                           Color(0, 0, 0, 0.45f), SortKey{kDialogLayer, 0});
    kit::AddButton(dim->GetGameObject(), {20000, 20000}, {}, kit::PressLook::Tint)->pressedTint =
        Color::White();

    auto* card = kit::Object(s, view, "AlertCard");
    kit::AnchorToSafeArea::Landscape wide;
    wide.maxScale = 1.6f;
    kit::Anchor(card, {0.5f, 0.5f}, {}, {960, 680}, 30, wide)->canvas = canvas;
    kit::Shape(s, card, "AlertPanel", {0, 0, 0.01f}, kit::SpriteShape::RoundedRectangle, {900, 620},
               Color::White(), SortKey{kDialogLayer, 1}, 0.08f);
    auto* title = kit::Label(s, card, kAlertTitle, "", {0, 50, 0}, 54, Color::Hex(0x263238),
                             SortKey{kDialogLayer, 4}, false);
    title->maxWidth = 780;
    dialog->titleLabel = title;
    dialog->declineLabel =
        DialogButton(s, card, kAlertDecline, kAlertDeclineCaption, -210, Color::Hex(0xeceff1),
                     Color::Hex(0x455a64), [dialog] { dialog->DeclinePressed(); });
    dialog->confirmLabel =
        DialogButton(s, card, kAlertConfirm, kAlertConfirmCaption, 210, Color::Hex(0x1e88e5), Color::White(),
                     [dialog] { dialog->ConfirmPressed(); });
    view->SetActive(false);
    return dialog;
}

}  // namespace ads::loader
