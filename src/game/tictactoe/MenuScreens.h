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

/// Rules screen: fills `meni.PrviEkran`, `PrviEkranText`, `Check`.
void NapraviPravila(engine::Scene& s, StartScript& meni, const TicTacToeTexts& t, const ThemeMaterials& m);
/// Statistics screen: fills `meni.Statistika`, its 13 labels and the six rows.
void NapraviStatistiku(engine::Scene& s, StartScript& meni, const TicTacToeTexts& t, const ThemeMaterials& m);
/// Theme chooser with its eight previews; returns its object (ThemeScript goes on it).
engine::GameObject* NapraviTeme(engine::Scene& s);
/// A grid of the 26 language buttons, each running `Lokalizuj` with its index.
void NapraviJezike(engine::Scene& s, engine::GameObject* parent, StartScript& meni, const TicTacToeTexts& t,
                   engine::Vector3 gore, int kolona, engine::Vector2 velicina, bool punaImena);

}  // namespace tictactoe
