/*
 * Runs the menu's first dialog: each enable decides afresh whether the consent button shows, and
 * each frame watches for a completed Escape press. The sound buttons store the choice first and
 * then refresh, so the icons follow the stored value. The other buttons hand over to the options
 * dialog, another scene or a shared helper.
 */
#include "game/menu/EntryDialog.h"

#include "common/Settings.h"
#include "engine/platform/Log.h"
#include "engine/scene/Scene.h"
#include "engine/storage/PreferenceStore.h"
#include "game/menu/DialogHelpers.h"
#include "game/menu/SoundManager.h"
#include "game/shared/AskKomunikacija.h"
#include "game/shared/Constants.h"
#include "game/shared/PrefKeys.h"
#include "game/shared/SceneNames.h"

namespace menu {

namespace {
// An unwired question counts as no, so the consent button stays hidden until both services answer
// yes.
bool Ask(const std::function<bool()>& question) {
    return question && question();
}
}  // namespace

void EntryDialog::Start() {
    RefreshSound();
}

void EntryDialog::OnEnable() {
    // Drops a press left over from an earlier showing, so its release cannot quit the game.
    startedEscape = false;
    bool formAvailable = Ask(isFormAvailable);
    bool revokeRequired = Ask(revokeConsentSettingsRequired);
    engine::Log::Info(std::string("EntryDialog isFormAvailable ") + (formAvailable ? "True" : "False"));
    engine::Log::Info(std::string("revoke_consent_settings_required ") + (revokeRequired ? "True" : "False"));
    ShowObject(consentBtn, formAvailable && revokeRequired);
}

void EntryDialog::Update() {
    if (!EscapeCompleted(startedEscape))
        return;
    engine::Log::Info("quit");
    engine::Application::Quit();
}

void EntryDialog::RefreshSound() {
    bool on = SoundManager::ApplyStoredSound();
    // Exactly one of the two is asked to show; either may be unwired.
    ShowObject(soundOnObject, on);
    ShowObject(soundOffObject, !on);
}

void EntryDialog::DisableSoundClicked() {
    engine::PlayerPrefs::SetInt(shared::PrefKeys::kSound, 0);
    RefreshSound();
}

void EntryDialog::EnableSoundClicked() {
    engine::PlayerPrefs::SetInt(shared::PrefKeys::kSound, 1);
    RefreshSound();
}

void EntryDialog::PlayButtonClicked() {
    // The options dialog is shown before this one hides itself.
    ShowObject(optionsDialog, true);
    ShowObject(GetGameObject(), false);
}

void EntryDialog::MoreGamesButtonClicked() {
    shared::AskKomunikacija(shared::Komunikacija::kMoreGames);
}

void EntryDialog::TutorialButtonClicked() {
    // Both values are set before the load, so the tutorial scene can find them when it starts.
    shared::Constants::sceneToLoadAfterTutorial = shared::Scenes::kMainScene;
    engine::PlayerPrefs::SetString(shared::PrefKeys::kTutorial, shared::PrefKeys::kTutorialMarker);
    engine::SceneManager::LoadScene(shared::Scenes::kTutorial);
}

void EntryDialog::PrivacyButtonClicked() {
    OpenPrivacyPolicy();
}

void EntryDialog::ConsentBttnClicked() {
    if (!loadConsentFormFromSettings) {
        engine::Log::Info("Consent settings: the consent service is not running");
        return;
    }
    loadConsentFormFromSettings();
}

}  // namespace menu
