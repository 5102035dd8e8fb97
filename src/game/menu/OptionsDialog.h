// The options dialog: one of four difficulties, the operations the duel may
// ask, who plays the top seat, each seat's points to win, Play (through the
// tutorial the first time) and Back. It edits the shared settings record in
// place, and the duel options beside it, and stores both whenever it is left.
#pragma once

#include <array>
#include <vector>

#include "engine/render/Rendering.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "game/shared/DuelOptions.h"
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
    /// Kept under keys of their own; the builder loads them.
    shared::DuelOptions duelOptions;
    /// Two players, then against the computer: the selected and the unselected look.
    std::array<engine::GameObject*, 2> modeSelected{}, modeUnselected{};
    /// Per seat (bottom first): the number, and the covers of minus and plus at their ends.
    std::array<engine::TextLabel*, 2> pointsLabels{};
    std::array<std::array<engine::GameObject*, 2>, 2> pointsEnds{};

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
    void SetAgainstComputer(bool on);
    /// One point more (`by` 1) or fewer (-1) to win for `seat` (0 bottom, 1 top), within 3 to 10.
    void StepPoints(int seat, int by);
    void PlayButtonClicked();
    void BackButtonClicked();

private:
    void Toggle(const char* name, bool& flag);
    void Save();
};

}  // namespace menu
