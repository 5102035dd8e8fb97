// A small sample of the alert-dialog bridge: it sets fixed English texts and
// two handlers that only write log lines, and offers show and hide for
// buttons. No scene of the game uses it; it shows how the bridge is driven.
#pragma once

#include "ads/loader/CustomDialogBridge.h"
#include "engine/scene/Component.h"

namespace ads::loader {

class CustomDialogController : public engine::Component {
public:
    void Start() override;
    void ShowDialogClicked();
    void HideDialogClicked();

    void ConfirmClicked();
    void DeclineClicked();

private:
    CustomDialogBridge bridge;
};

}  // namespace ads::loader
