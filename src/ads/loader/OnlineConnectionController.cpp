/*
 * Gates the start object on the network. Start either switches it on at once or shows the dialog
 * and begins a repeating check, and that check does the switching later. The flag dialogShown
 * tells OnDestroy whether a dialog and its callbacks still have to be taken down.
 */
#include "ads/loader/OnlineConnectionController.h"

#include <sstream>

#include "ads/loader/LoaderNames.h"
#include "common/MiscellaneousLibrary.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/Time.h"
#include "localization/LocalizationManager.h"
#include "localization/ServiceTexts.h"

namespace ads::loader {

namespace {
constexpr char kCheckTimer[] = "CheckConnection";
}

void OnlineConnectionController::Start() {
    if (common::MiscellaneousLibrary::IsNetworkAvailable()) {
        GoOnline();
        return;
    }
    using localization::LocalizationManager;
    // Texts and callbacks go in before ShowDialog, so the dialog opens with both in place.
    bridge.SetTexts(LocalizationManager::ServiceText(localization::service::kNoInternetTitle),
                    LocalizationManager::ServiceText(localization::service::kOpenSettings),
                    LocalizationManager::ServiceText(localization::service::kQuit));
    bridge.SetDelegates([this] { ConfirmClicked(); }, [this] { DeclineClicked(); });
    bridge.ShowDialog();
    dialogShown = true;
    // The timer's name is what lets CheckConnection cancel it.
    InvokeRepeating([this] { CheckConnection(); }, 1.0f, 1.0f, kCheckTimer);
}

void OnlineConnectionController::OnDestroy() {
    // The dialog outlives the scene: it must not call into a controller that is gone.
    if (dialogShown) {
        bridge.HideDialog();
        bridge.SetDelegates(nullptr, nullptr);
    }
}

void OnlineConnectionController::CheckConnection() {
    if (!common::MiscellaneousLibrary::IsNetworkAvailable())
        return;
    // Without the cancel, GoOnline would run again every second.
    CancelInvoke(kCheckTimer);
    GoOnline();
    bridge.HideDialog();
    dialogShown = false;
}

void OnlineConnectionController::GoOnline() {
    // With no start object assigned, the check still ends and the dialog is still hidden.
    if (startObject)
        startObject->SetActive(true);
}

void OnlineConnectionController::ConfirmClicked() {
    engine::Log::Error("OnlineConnectionController confirm: opening the network settings");
    // The timer is left running, so CheckConnection notices the network once it comes up.
    common::MiscellaneousLibrary::OpenWiFiSettings("AAAA");
}

void OnlineConnectionController::DeclineClicked() {
    declined = true;
    engine::Application::Quit();
    std::ostringstream line;
    line << "OnlineConnectionController decline: quitting, time scale " << engine::Time::TimeScale();
    engine::Log::Error(line.str());
}

}  // namespace ads::loader
