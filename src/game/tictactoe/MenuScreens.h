// The tic-tac-toe menu screens laid out for the builder: the rules screen,
// the statistics screen and the theme chooser, each a root object that the
// menu shows and hides.
#pragma once

#include <array>
#include <memory>

#include "engine/scene/Scene.h"
#include "game/tictactoe/StartScript.h"
#include "game/tictactoe/TicTacToeTexts.h"

namespace tictactoe {

/// The materials every theme repaints.
struct ThemeMaterials {
    std::shared_ptr<engine::Material> Iks, Oks, Linija, Pozadina, Selektor, PraznoPolje;
};

/// Rules screen: fills `menu.PrviEkran`, `PrviEkranText`, `Check`.
void MakeRulesScreen(engine::Scene& s, StartScript& menu, const TicTacToeTexts& t, const ThemeMaterials& m);
/// Statistics screen: fills `menu.Statistika`, its 13 labels and the six rows.
void MakeStatisticsScreen(engine::Scene& s, StartScript& menu, const TicTacToeTexts& t,
                          const ThemeMaterials& m);
/// Theme chooser with its eight previews; returns its object (ThemeScript goes on it).
engine::GameObject* MakeThemeChooser(engine::Scene& s);
/// A grid of the 26 language buttons, each running `Lokalizuj` with its index.
void MakeLanguageButtons(engine::Scene& s, engine::GameObject* parent, StartScript& menu,
                         const TicTacToeTexts& t, engine::Vector3 origin, int columns,
                         engine::Vector2 buttonSize, bool fullNames);

}  // namespace tictactoe
