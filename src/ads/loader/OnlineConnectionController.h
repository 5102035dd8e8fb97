// Holds the start-up screen until the device is online: when offline it puts
// up the no-internet dialog (service texts 7, 8 and 9) and checks again every
// second; once online it hides the dialog and switches on the start object.
// The dialog's confirm opens the network settings and keeps waiting (where
// the desktop has no settings program, the dialog says so); its decline quits
// the game.
#pragma once

#include <memory>

#include "ads/loader/CustomDialogBridge.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"

namespace ads::loader {

class OnlineConnectionController : public engine::Component {
public:
    engine::GameObject* startObject = nullptr;
    bool declined = false;

    void Start() override;
    void OnDestroy() override;

    void ConfirmClicked();
    void DeclineClicked();

private:
    void CheckConnection();
    void GoOnline();
    /// The dialog's texts, with the note that nothing could be opened when asked.
    void SetDialogTexts(bool noSettingsProgram);
    CustomDialogBridge bridge;
    bool dialogShown = false;
};

}  // namespace ads::loader
