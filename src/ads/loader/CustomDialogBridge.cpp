/*
 * Forwards texts, show and hide to the dialog plugin and routes its button taps back to two stored
 * handlers. Plugin fetches the instance on the first call and again once the cached one is gone.
 * The cached pointer and the handlers are static, so all bridges share one dialog and one pair of
 * handlers.
 */
#include "ads/loader/CustomDialogBridge.h"

#include "engine/platform/Log.h"

namespace ads::loader {

CustomDialogBridge* CustomDialogBridge::instance = nullptr;
_delegateConfirmClicked CustomDialogBridge::_confirmClickedDelegate;
_delegateDeclineClicked CustomDialogBridge::_declineClickedDelegate;

namespace {
// The cached plugin instance and the callback object it holds.
CustomAlertDialogAsHelper* pluginInstance = nullptr;
}  // namespace

CustomDialogBridge::CustomDialogBridge() {
    instance = this;
}

CustomDialogBridge::~CustomDialogBridge() {
    // A newer bridge may have taken the place; only the registered one clears it.
    if (instance == this)
        instance = nullptr;
}

CustomAlertDialogAsHelper* CustomDialogBridge::Plugin() {
    if (pluginInstance && CustomAlertDialogAsHelper::Alive(pluginInstance))
        return pluginInstance;
    // A freshly built dialog has no callbacks, so Init has to follow before its taps can reach the
    // handlers.
    pluginInstance = CustomAlertDialogAsHelper::getInstance();
    if (pluginInstance)
        pluginInstance->Init("currentActivity", std::make_shared<JavaBridge>());
    else
        engine::Log::Warning(std::string("No alert dialog: ") + pluginClassName + " is not available");
    return pluginInstance;
}

void CustomDialogBridge::ShowDialog() {
    if (auto* plugin = Plugin())
        plugin->ShowDialog();
}

void CustomDialogBridge::HideDialog() {
    if (auto* plugin = Plugin())
        plugin->HideDialog();
}

void CustomDialogBridge::SetTexts(const std::string& titleText, const std::string& confirmText,
                                  const std::string& declineText) {
    if (auto* plugin = Plugin())
        plugin->SetTexts(titleText, confirmText, declineText);
}

void CustomDialogBridge::SetDelegates(_delegateConfirmClicked confirm, _delegateDeclineClicked decline) {
    // JavaBridge looks the handlers up at tap time, so they can be set or replaced before or after
    // the dialog exists.
    _confirmClickedDelegate = std::move(confirm);
    _declineClickedDelegate = std::move(decline);
}

void CustomDialogBridge::JavaBridge::ConfirmClicked() {
    engine::Log::Info("CustomDialogBridge ConfirmClicked");
    if (_confirmClickedDelegate)
        _confirmClickedDelegate();
}

void CustomDialogBridge::JavaBridge::DeclineClicked() {
    engine::Log::Info("CustomDialogBridge DeclineClicked");
    if (_declineClickedDelegate)
        _declineClickedDelegate();
}

}  // namespace ads::loader
