#include "ads/loader/CustomDialogController.h"

#include "engine/platform/Log.h"
#include "engine/platform/MainThreadDispatcher.h"

namespace ads::loader {

void CustomDialogController::Start() {
    bridge.SetTexts("No net! Go to settings", "Go to setts", "Cancel");
    bridge.SetDelegates([this] { ConfirmClicked(); }, [this] { DeclineClicked(); });
}

void CustomDialogController::ShowDialogClicked() {
    bridge.ShowDialog();
}

void CustomDialogController::HideDialogClicked() {
    bridge.HideDialog();
}

void CustomDialogController::ConfirmClicked() {
    // The plugin calls from its own thread on the phone; the log line is written on the main thread.
    engine::MainThreadDispatcher::Enqueue(
        [] { engine::Log::Info("CustomDialogController confirm clicked"); });
}

void CustomDialogController::DeclineClicked() {
    engine::MainThreadDispatcher::Enqueue(
        [] { engine::Log::Info("CustomDialogController decline clicked"); });
}

}  // namespace ads::loader
