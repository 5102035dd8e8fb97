// The desktop stand-in of the alert-dialog plugin: a modal in-game dialog with
// a title and two buttons, drawn above every scene as the phone draws its
// native dialog. It lives for the whole run; its buttons call the interface
// handed to Init. Texts in Arabic are joined and set right to left, as the
// phone's own dialog would show them.
#pragma once

#include <memory>
#include <string>

#include "engine/render/Canvas.h"
#include "engine/render/Rendering.h"
#include "engine/scene/Component.h"
#include "engine/scene/Scene.h"

namespace ads::loader {

/// The plugin's callback interface.
class CustomAlertInterface {
public:
    virtual ~CustomAlertInterface() = default;
    virtual void ConfirmClicked() = 0;
    virtual void DeclineClicked() = 0;
};

class CustomAlertDialogAsHelper : public engine::Component {
public:
    /// The plugin instance; created (long-lived) on first use.
    static CustomAlertDialogAsHelper* getInstance();
    /// True while `dialog` is the living plugin instance.
    static bool Alive(const CustomAlertDialogAsHelper* dialog);

    void Init(const std::string& activity, std::shared_ptr<CustomAlertInterface> callbacks);
    void ShowDialog();
    void HideDialog();
    void SetTexts(const std::string& title, const std::string& confirm, const std::string& decline);
    bool Shown() const;

    // The view, wired by its builder.
    engine::GameObject* view = nullptr;
    engine::TextLabel* titleLabel = nullptr;
    engine::TextLabel* confirmLabel = nullptr;
    engine::TextLabel* declineLabel = nullptr;

    void Awake() override;
    void OnDestroy() override;

    void ConfirmPressed();
    void DeclinePressed();

private:
    std::shared_ptr<CustomAlertInterface> callbacks;
};

/// Builds the dialog's object, view and buttons in `scene` (hidden).
CustomAlertDialogAsHelper* BuildCustomAlertDialog(engine::Scene& scene);

}  // namespace ads::loader
