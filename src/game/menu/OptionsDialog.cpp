/*
 * Keeps the options card in step with the settings edited on it. A change is written to a record
 * first, and then SetDialog redraws the card from the records, so no look is tracked on its own.
 * Difficulty and operations live behind the gameSettings pointer, which must be set before Start;
 * the opponent and the points live in duelOptions. Save stores both on Play, on Back and when the
 * dialog is disabled. Play opens the game, or the tutorial the first time.
 */
#include "game/menu/OptionsDialog.h"

#include "engine/platform/Log.h"
#include "engine/scene/Scene.h"
#include "engine/storage/PreferenceStore.h"
#include "game/menu/DialogHelpers.h"
#include "game/shared/Constants.h"
#include "game/shared/PrefKeys.h"
#include "game/shared/SceneNames.h"

namespace menu {

void OptionsDialog::Start() {
    SetDialog();
}

void OptionsDialog::OnEnable() {
    // Forgets an escape press begun before the dialog was last hidden, so that it cannot count
    // towards closing it now.
    startedEscape = false;
}

void OptionsDialog::OnDisable() {
    Save();
}

void OptionsDialog::Update() {
    if (EscapeCompleted(startedEscape))
        BackButtonClicked();
}

void OptionsDialog::SetDialog() {
    if (!gameSettings) {
        engine::Log::Error("OptionsDialog has no settings record");
        return;
    }
    int selected = static_cast<int>(gameSettings->difficulty);
    for (std::size_t i = 0; i < diffEnabledList.size(); ++i) {
        bool isSelected = static_cast<int>(i) == selected;
        ShowObject(diffEnabledList[i], isSelected);
        if (i < diffDisabledList.size())
            ShowObject(diffDisabledList[i], !isSelected);
    }
    // Turning off the last operation always leaves addition on.
    auto& s = *gameSettings;
    // This runs before the check marks are drawn. With addition alone switched on, a tap on it
    // clears the flag and this sets it again, so its tick stays.
    if (!s.addition && !s.subtraction && !s.multiplication && !s.division)
        s.addition = true;
    ShowObject(checkMarkObjects[0], s.addition);
    ShowObject(checkMarkObjects[1], s.subtraction);
    ShowObject(checkMarkObjects[2], s.multiplication);
    ShowObject(checkMarkObjects[3], s.division);

    for (std::size_t i = 0; i < 2; ++i) {
        // Index 0 is two players and 1 the computer. With againstComputer false, i = 0 gives false
        // == false, so the first choice is the selected one.
        bool isSelected = (i == 1) == duelOptions.againstComputer;
        ShowObject(modeSelected[i], isSelected);
        ShowObject(modeUnselected[i], !isSelected);
    }
    for (std::size_t seat = 0; seat < 2; ++seat) {
        int points = duelOptions.pointsToWin[seat];
        if (pointsLabels[seat])
            pointsLabels[seat]->text = std::to_string(points);
        ShowObject(pointsEnds[seat][0], points <= shared::DuelOptions::kMinPoints);
        ShowObject(pointsEnds[seat][1], points >= shared::DuelOptions::kMaxPoints);
    }
}

void OptionsDialog::SetAgainstComputer(bool on) {
    duelOptions.againstComputer = on;
    SetDialog();
}

void OptionsDialog::StepPoints(int seat, int by) {
    duelOptions.StepPoints(seat, by);
    SetDialog();
}

void OptionsDialog::SetDifficulty(int diff) {
    if (!gameSettings)
        return;
    gameSettings->difficulty = static_cast<shared::Difficulty>(diff);
    SetDialog();
}

void OptionsDialog::Toggle(const char* name, bool& flag) {
    engine::Log::Info(name);
    flag = !flag;
    SetDialog();
}

void OptionsDialog::ToggleAddition() {
    if (gameSettings)
        Toggle("ToggleAddition", gameSettings->addition);
}
void OptionsDialog::ToggleSubtraction() {
    if (gameSettings)
        Toggle("ToggleSubtraction", gameSettings->subtraction);
}
void OptionsDialog::ToggleMultiplication() {
    if (gameSettings)
        Toggle("ToggleMultiplication", gameSettings->multiplication);
}
void OptionsDialog::ToggleDivision() {
    if (gameSettings)
        Toggle("ToggleDivision", gameSettings->division);
}

void OptionsDialog::PlayButtonClicked() {
    Save();
    if (engine::PlayerPrefs::HasKey(shared::PrefKeys::kTutorial)) {
        engine::SceneManager::LoadScene(shared::Scenes::kGamePlayScene);
        return;
    }
    // The marker is stored before the tutorial loads, so the next Play goes straight to the game
    // even if the tutorial was left halfway. The follow-up scene must also be set before the load.
    shared::Constants::sceneToLoadAfterTutorial = shared::Scenes::kGamePlayScene;
    engine::PlayerPrefs::SetString(shared::PrefKeys::kTutorial, shared::PrefKeys::kTutorialMarker);
    engine::SceneManager::LoadScene(shared::Scenes::kTutorial);
}

void OptionsDialog::BackButtonClicked() {
    Save();
    ShowObject(entryDialog, true);
    ShowObject(GetGameObject(), false);
}

void OptionsDialog::Save() {
    if (gameSettings)
        gameSettings->SaveSettings();
    duelOptions.Save();
}

}  // namespace menu
