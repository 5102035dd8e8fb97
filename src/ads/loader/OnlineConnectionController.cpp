/*
 * Checks the network once at Start: when online, the start object is switched on at once; when
 * offline, a dialog goes up and a named one-second timer repeats the check until it succeeds. The
 * dialog's buttons come back here through the delegates. dialogShown spans the time from showing
 * to hiding, and OnDestroy uses it to decide whether the dialog must be taken down.
 */
#include "ads/loader/OnlineConnectionController.h"

#include <sstream>

#include "ads/loader/LoaderNames.h"
#include "common/MiscellaneousLibrary.h"
#include "engine/platform/Log.h"
#include "engine/scene/Scene.h"
#include "engine/time/Time.h"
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
    SetDialogTexts(false);
    // Texts and delegates are in place before the dialog shows, so a quick press already lands
    // here.
    bridge.SetDelegates([this] { ConfirmClicked(); }, [this] { DeclineClicked(); });
    bridge.ShowDialog();
    dialogShown = true;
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
    // Stopped on the first success; otherwise GoOnline and HideDialog would run again every
    // second.
    CancelInvoke(kCheckTimer);
    GoOnline();
    bridge.HideDialog();
    dialogShown = false;
}

void OnlineConnectionController::GoOnline() {
    if (startObject)
        startObject->SetActive(true);
}

void OnlineConnectionController::ConfirmClicked() {
    engine::Log::Error("OnlineConnectionController confirm: opening the network settings");
    // When the settings open, the timer is left running and its later checks notice the network's
    // return.
    if (common::MiscellaneousLibrary::OpenWiFiSettings("AAAA"))
        return;
    // Nothing opened: the dialog says so under its question, and keeps waiting.
    SetDialogTexts(true);
}

void OnlineConnectionController::SetDialogTexts(bool noSettingsProgram) {
    using localization::LocalizationManager;
    namespace service = localization::service;
    std::string title = LocalizationManager::ServiceText(service::kNoInternetTitle);
    // The note joins the title after a blank line, since SetTexts takes just a title and two
    // captions.
    if (noSettingsProgram)
        title += "\n\n" + LocalizationManager::ServiceText(service::kNoNetworkSettings);
    bridge.SetTexts(title, LocalizationManager::ServiceText(service::kOpenSettings),
                    LocalizationManager::ServiceText(service::kQuit));
}

void OnlineConnectionController::DeclineClicked() {
    declined = true;
    engine::Application::Quit();
    std::ostringstream line;
    line << "OnlineConnectionController decline: quitting, time scale " << engine::Time::TimeScale();
    engine::Log::Error(line.str());
}

}  // namespace ads::loader
