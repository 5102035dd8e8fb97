// The two-player board: X and O alternate on one device. The side that did
// not make the last move opens the next game; results are counted under the
// three two-player keys. A tap on "1PL" hands the board back to the computer
// game.
#pragma once

#include <array>

#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "game/tictactoe/Board.h"
#include "game/tictactoe/BoardView.h"
#include "game/tictactoe/TapReader.h"

namespace tictactoe {

class Manager2P : public engine::Component {
public:
    BoardView view;
    engine::SpriteRenderer* TurnZnak = nullptr;
    engine::GameObject* Singleplayer = nullptr;
    engine::GameObject* SingleGornji = nullptr;
    engine::GameObject* GornjiMulti = nullptr;

    int brojPoteza = 0;
    bool Igrac1 = false;
    bool PrviIgrac = false;
    /// X wins, O wins, draws of two-player games.
    std::array<int, 3> counters{};
    Board board;

    void Awake() override;
    void Start() override;
    void Update() override;

    void Unesi(int index, int who);
    bool ProveriKrajIgre(int who);
    void PromeniPolja();
    engine::Routine SacekajIResetuj(float t, int result);
    void Resetuj(int level);
    void UcitajStatistiku();
    void SacuvajStatistiku();

private:
    void OnTap(const std::string& name);
    TapReader tap;
    bool gameOver = false;
};

}  // namespace tictactoe
