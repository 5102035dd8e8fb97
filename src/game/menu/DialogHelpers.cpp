/*
 * Turns key events into one completed Escape press per dialog and opens the configured privacy
 * page.
 */
#include "game/menu/DialogHelpers.h"

#include "common/Settings.h"
#include "engine/input/Input.h"
#include "engine/platform/Log.h"
#include "engine/scene/Scene.h"
#include "game/menu/EntryDialog.h"
#include "game/shared/LeaveGame.h"

namespace menu {

bool EscapeCompleted(bool& startedEscape) {
    if (engine::Input::GetKeyDown(engine::KeyCode::Escape))
        startedEscape = true;
    // A release without a noted press is ignored; clearing the flag makes each press count once.
    if (engine::Input::GetKeyUp(engine::KeyCode::Escape) && startedEscape) {
        startedEscape = false;
        return true;
    }
    return false;
}

void OpenPrivacyPolicy() {
    std::string url = common::Settings::GetString(kPrivacyPolicySetting);
    if (url.empty()) {
        engine::Log::Warning("No privacy-policy address in the settings (" +
                             std::string(kPrivacyPolicySetting) + ")");
        return;
    }
    // The address is captured by value, so the callback does not depend on this function's local
    // variable.
    shared::LeaveGame("the privacy policy", [url] { engine::Application::OpenURL(url); });
}

}  // namespace menu
