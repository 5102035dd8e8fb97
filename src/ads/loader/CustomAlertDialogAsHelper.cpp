/*
 * Keeps one dialog as the current plugin instance and links its view to the callbacks given to
 * Init. getInstance builds the dialog when there is none, Awake registers it and OnDestroy
 * withdraws it. Showing and hiding only switch the view object, so the texts and callbacks survive
 * a hide.
 */
#include "ads/loader/CustomAlertDialogAsHelper.h"

#include "engine/Engine.h"
#include "engine/platform/Log.h"
#include "engine/scene/GameObject.h"
#include "localization/TextFixing.h"

namespace ads::loader {

namespace {

CustomAlertDialogAsHelper* current = nullptr;

void Put(engine::TextLabel* label, const std::string& text) {
    if (!label)
        return;
    bool arabic = localization::HasArabic(text);
    // Both fields are set each time, so a label that held Arabic returns to left to right with the
    // next plain text.
    label->text = arabic ? localization::ShapeArabic(text) : text;
    label->rightToLeft = arabic;
}

}  // namespace

CustomAlertDialogAsHelper* CustomAlertDialogAsHelper::getInstance() {
    engine::Log::Info("CustomAlertDialogAsHelper getInstance");
    if (current)
        return current;
    engine::Engine* engine = engine::Engine::Current();
    if (!engine)
        return nullptr;
    return BuildCustomAlertDialog(engine->LongLived());
}

bool CustomAlertDialogAsHelper::Alive(const CustomAlertDialogAsHelper* dialog) {
    // Only addresses are compared, so a pointer to a destroyed dialog may be passed.
    return dialog && dialog == current;
}

void CustomAlertDialogAsHelper::Awake() {
    current = this;
}

void CustomAlertDialogAsHelper::OnDestroy() {
    // If a newer dialog has registered since, destroying the older one must not clear it.
    if (current == this)
        current = nullptr;
}

void CustomAlertDialogAsHelper::Init(const std::string& activity, std::shared_ptr<CustomAlertInterface> cb) {
    engine::Log::Info("CustomAlertDialogAsHelper Init with " + activity);
    callbacks = std::move(cb);
}

void CustomAlertDialogAsHelper::ShowDialog() {
    engine::Log::Info("CustomAlertDialogAsHelper ShowDialog");
    if (view)
        view->SetActive(true);
}

void CustomAlertDialogAsHelper::HideDialog() {
    engine::Log::Info("CustomAlertDialogAsHelper HideDialog");
    if (view)
        view->SetActive(false);
}

bool CustomAlertDialogAsHelper::Shown() const {
    return view && view->ActiveInHierarchy();
}

void CustomAlertDialogAsHelper::SetTexts(const std::string& title, const std::string& confirm,
                                         const std::string& decline) {
    engine::Log::Info("CustomAlertDialogAsHelper SetTexts");
    Put(titleLabel, title);
    Put(confirmLabel, confirm);
    Put(declineLabel, decline);
}

// A tap leaves the dialog open until HideDialog is called; before Init it does nothing.
void CustomAlertDialogAsHelper::ConfirmPressed() {
    if (callbacks)
        callbacks->ConfirmClicked();
}

void CustomAlertDialogAsHelper::DeclinePressed() {
    if (callbacks)
        callbacks->DeclineClicked();
}

}  // namespace ads::loader
