// The tic-tac-toe menu around the boards: the rules screen with its "do not
// show again" box, the start panel, the statistics screen with its resets,
// the theme chooser, the language of menus and messages, the back key, the
// launch count and the store-rating prompt at every seventh launch.
#pragma once

#include <array>
#include <memory>
#include <string>

#include "engine/render/Rendering.h"
#include "engine/scene/Audio.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Routine.h"
#include "game/tictactoe/TapReader.h"
#include "game/tictactoe/TicTacToeTexts.h"

namespace tictactoe {

class StartScript : public engine::Component {
public:
    /// Which screen is in front.
    enum Front { kStartScreen = 0, kStatisticsSize = 1, kThemesSize = 2, kRulesSize = 3 };

    int stanje = kRulesSize;
    bool cekiran = false;
    int brojPokretanja = 1;

    // Scene references.
    engine::GameObject* Check = nullptr;
    engine::GameObject* PrviEkran = nullptr;
    std::array<engine::TextLabel*, 2> PrviEkranText{};  // box caption, rules text
    engine::GameObject* SvePocetak = nullptr;
    engine::GameObject* Statistika = nullptr;
    engine::GameObject* Themes = nullptr;
    engine::GameObject* Manager1 = nullptr;
    engine::GameObject* Manager2 = nullptr;
    std::array<engine::TextLabel*, 14> Tekstovi{};
    std::array<engine::TextLabel*, 13> TekstoviStats{};
    using Red = std::array<engine::TextLabel*, 3>;  // X wins, O wins, draws
    Red Easy{}, Medium{}, Hard{}, Expert{}, Total{}, TwoPlayers{};
    engine::AudioSource* sound = nullptr;
    std::shared_ptr<const TicTacToeTexts> texts;

    /// The language array in force (0: none chosen yet).
    int pomocni = 0;

    void Awake() override;
    void Start() override;
    void Update() override;
    /// What Escape does on the screen in front (on the board: ends the game). The board's
    /// on-screen back button calls it too.
    void Back() { BackFrom(stanje); }

    void Lokalizuj(const std::string& p);
    void PrikaziStatistiku();
    void ResetujStatistiku1();
    void ResetujStatistiku2();
    void Ocenio(const std::string& unused);
    void ZatvoriThemeMenu();
    /// Takes a picture of the board into a new numbered file of the data folder and hands
    /// it to the host to share (the desktop keeps it in the user's pictures folder).
    engine::Routine ShareBoard();

private:
    /// What the back key does on screen `screen`.
    void BackFrom(int screen);
    void OnTap(const std::string& name);
    void ShowStart(engine::GameObject* leaving);
    void PlayClick() const;
    /// Stores the index and shows the menu, rules and statistics in that language.
    void ApplyLanguage(int index);
    TapReader tap;
};

}  // namespace tictactoe
