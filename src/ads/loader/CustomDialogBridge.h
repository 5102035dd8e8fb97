// The bridge to the alert-dialog plugin: texts, show and hide, and the two
// button callbacks. The plugin instance is obtained once ("getInstance", then
// "Init" with the activity and a JavaBridge that receives the button taps);
// on the desktop the plugin is CustomAlertDialogAsHelper, an in-game dialog.
//
// Usage:
//     CustomDialogBridge bridge;
//     bridge.SetTexts(title, confirm, decline);
//     bridge.SetDelegates([] { ... }, [] { ... });
//     bridge.ShowDialog();
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "ads/loader/CustomAlertDialogAsHelper.h"

namespace ads::loader {

using _delegateConfirmClicked = std::function<void()>;
using _delegateDeclineClicked = std::function<void()>;

class CustomDialogBridge {
public:
    CustomDialogBridge();
    ~CustomDialogBridge();

    /// The last bridge constructed.
    static CustomDialogBridge* instance;
    /// The plugin's helper class.
    static constexpr const char* pluginClassName = "com.faceoffmath.alertdialog.CustomAlertDialogAsHelper";
    static _delegateConfirmClicked _confirmClickedDelegate;
    static _delegateDeclineClicked _declineClickedDelegate;

    /// The callback object handed to the plugin.
    class JavaBridge : public CustomAlertInterface {
    public:
        void ConfirmClicked() override;
        void DeclineClicked() override;
    };

    void ShowDialog();
    void HideDialog();
    void SetTexts(const std::string& titleText, const std::string& confirmText,
                  const std::string& declineText);
    void SetDelegates(_delegateConfirmClicked confirm, _delegateDeclineClicked decline);

private:
    static CustomAlertDialogAsHelper* Plugin();
};

}  // namespace ads::loader
