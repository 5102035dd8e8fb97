// What both board controllers show: the nine cells with the material of
// their mark, the eight win lines, the result panel with its text and icon,
// the three totals, and the sounds of moves and results. The scene builder
// wires the references; the controllers decide when.
#pragma once

#include <array>
#include <memory>

#include "engine/render/Rendering.h"
#include "engine/scene/Audio.h"
#include "engine/scene/GameObject.h"
#include "game/tictactoe/Board.h"
#include "game/tictactoe/TicTacToeTexts.h"

namespace tictactoe {

struct BoardView {
    std::array<engine::GameObject*, 9> Polja{};
    std::array<engine::GameObject*, 8> Linije{};
    std::shared_ptr<engine::Material> Iks, Oks, PraznoPolje;
    engine::GameObject* Poruka = nullptr;
    engine::TextLabel* PorukaText = nullptr;
    engine::SpriteRenderer* TeksturaPoruka = nullptr;
    std::array<engine::TextLabel*, 3> Rezultati{};  // X wins, O wins, draws
    engine::AudioSource* sound = nullptr;
    std::shared_ptr<const TicTacToeTexts> texts;

    /// Every marked cell gets the material of its mark; empty cells stay as they are.
    void PromeniPolja(const Board& board) const;
    /// Whether taps reach the board's cells (not while the result panel covers them).
    void CellsTakeTaps(bool on) const;
    /// All cells empty-looking, all win lines hidden.
    void Clear() const;
    void ShowLine(int line) const;
    void ShowResults(int x, int o, int draws) const;
    /// Fills and shows the result panel for a result code, in the stored language.
    void ShowMessage(int result) const;
    void HideMessage() const;
    void PlaySound(const char* clip) const;
};

}  // namespace tictactoe
