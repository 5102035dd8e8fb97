// The one-player board: the human plays X against the computer's O at one of
// four levels. Handles taps on cells, level buttons and the two-player switch,
// runs the timed end of each game, raises the level after five human wins,
// counts results in the preference store and asks the Android side for an
// interstitial after every third game.
#pragma once

#include <array>

#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "game/tictactoe/Board.h"
#include "game/tictactoe/BoardView.h"
#include "game/tictactoe/TapReader.h"

namespace tictactoe {

class Manager : public engine::Component {
public:
    // Scene references.
    BoardView view;
    std::array<engine::GameObject*, 4> Tezine{};  // "Easy" ... "Expert"
    engine::GameObject* Obelezi = nullptr;
    engine::GameObject* Multiplayer = nullptr;
    engine::GameObject* GornjiSingle = nullptr;
    engine::GameObject* GornjiMulti = nullptr;

    bool mozeDaIgra = true;
    int Tezina = kEasy;
    int brojPoteza = 0;
    int brojIgara = 0;
    int brojPobedaNaTezini = 0;
    bool BotPobedio = false;
    bool Igrac1 = true;
    /// The fifteen counters, in the order of the statistics keys.
    std::array<int, 15> counters{};
    Board board;

    void Awake() override;
    void Start() override;
    void Update() override;

    void Unesi(int index, int who);
    void BotIgra();
    bool ProveriKrajIgre(int who);
    void PromeniPolja() { view.PromeniPolja(board); }
    engine::Routine SacekajIResetuj(float t, int result);
    void Resetuj(int level);
    void UcitajStatistiku();
    void SacuvajStatistiku();
    void ResetujStatistiku();

private:
    void OnTap(const std::string& name);
    void CountMarks(int result);
    void ShowTotals();
    TapReader tap;
};

/// Runs `message` on `target` when it is active and something there handles
/// it; otherwise does nothing, as the menus expect of an absent receiver.
void SendIfHandled(engine::GameObject* target, const std::string& message,
                   const engine::MessageArg& arg = {});

/// Hands the board from controller object `ja` to `other`: hides the result
/// panel, swaps the top bars, restarts `other` at Easy with its own totals
/// and deactivates `ja` (which stops its timed end of game).
void HandOverBoard(const BoardView& view, engine::GameObject* ja, engine::GameObject* other,
                   engine::GameObject* myTopPanel, engine::GameObject* otherTopPanel);

}  // namespace tictactoe
