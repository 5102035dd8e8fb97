// The options dialog: one of four difficulties, the operations the duel may
// ask, Play (through the tutorial the first time) and Back. It edits the
// shared settings record in place and stores it whenever it is left.
#pragma once

#include <array>
#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "game/shared/GameSettings.h"

namespace menu {

class OptionsDialog : public engine::Component {
public:
    shared::GameSettings* gameSettings = nullptr;
    /// Per difficulty value: the selected and the unselected look of its button.
    std::vector<engine::GameObject*> diffEnabledList;
    std::vector<engine::GameObject*> diffDisabledList;
    /// Addition, subtraction, multiplication, division.
    std::array<engine::GameObject*, 4> checkMarkObjects{};
    engine::GameObject* entryDialog = nullptr;
    bool startedEscape = false;

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    void SetDialog();
    void SetDifficulty(int diff);
    void ToggleAddition();
    void ToggleSubtraction();
    void ToggleMultiplication();
    void ToggleDivision();
    void PlayButtonClicked();
    void BackButtonClicked();

private:
    void Toggle(const char* name, bool& flag);
    void Save();
};

}  // namespace menu
