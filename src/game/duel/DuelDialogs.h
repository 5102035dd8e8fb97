// Builds the duel's two dialogs, hidden: pause (Continue, Restart, Main menu)
// and game over (who won, the final score, New game, Main menu). Each covers
// the whole screen with a shade that catches taps, so the answer buttons
// cannot be hit under it, and shows one card to each player: the top
// player's is the bottom one turned half a turn, as the question panels are.
#pragma once

#include <array>
#include <vector>

#include "engine/render/Rendering.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "localization/LocalizeMainScene.h"

namespace duel {

class GameOverDialog;
class AdRequest;

/// Two labels of one kind, the bottom player's first.
using LabelPair = std::array<engine::TextLabel*, 2>;

struct DuelDialogs {
    engine::GameObject* pauza = nullptr;
    engine::GameObject* gameOver = nullptr;
    GameOverDialog* gameOverDialog = nullptr;
    // The labels the duel's text loader fills (entries 11 to 15 of the game texts).
    LabelPair pauseMenuLabels{}, pauseRestartLabels{}, pauseContinueLabels{}, gameOverMenuLabels{},
        gameOverTitleLabels{};
    /// Labels with entries of their own beyond that loader's.
    std::vector<localization::LocalizationPair> otherTexts;
    /// Each dialog's two sides, the bottom player's first, to be turned to their seats.
    std::vector<std::array<engine::GameObject*, 2>> sides;
};

/// `againstComputer`: nobody sits at the top, so the dialogs show the bottom card only.
DuelDialogs MakeDuelDialogs(engine::Scene& s, engine::GameObject* pauseButton, AdRequest* request,
                            bool againstComputer = false);

}  // namespace duel
