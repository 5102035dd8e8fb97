// A headless tic-tac-toe scene for the scene tests: loads it, reaches its
// components, sets a board up, and plays a human win as a player would.
#pragma once

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

#include "backend/headless/HeadlessDriver.h"
#include "engine/Engine.h"
#include "game/tictactoe/Manager.h"
#include "game/tictactoe/Manager2P.h"
#include "game/tictactoe/StartScript.h"
#include "game/tictactoe/ThemeScript.h"
#include "game/tictactoe/TicTacToeNames.h"
#include "game/tictactoe/TicTacToeSceneBuilder.h"

namespace tictactoe::test {

class TicTacToeScene : public ::testing::Test {
protected:
    backend::HeadlessDriver d{{.seed = 42, .registerScenes = [](engine::Engine& e) {
                                   e.RegisterScene("TicTacToe", 9, BuildTicTacToeScene);
                               }}};
    std::vector<std::string> hostCalls;

    void SetUp() override {
        engine::HostActivity::SetHandler([this](const std::string& m, const std::vector<std::string>&) {
            hostCalls.push_back(m);
            return std::string();
        });
    }
    void TearDown() override { engine::HostActivity::SetHandler({}); }

    /// Loads the scene with the rules screen already dismissed for good.
    void LoadBoard() {
        d.Prefs().SetString(kRulesScreenKey, "a");
        ASSERT_TRUE(d.LoadScene("TicTacToe"));
    }

    Manager& M1() { return *d.Find("Manager1")->GetComponent<Manager>(); }
    Manager2P& M2() { return *d.Find("Manager2")->GetComponent<Manager2P>(); }
    StartScript& Menu() { return *d.Find("StartScript")->GetComponent<StartScript>(); }
    ThemeScript& Themes() { return *d.Find("Teme")->GetComponent<ThemeScript>(); }

    /// Puts marks on the one-player board as if the game had got there.
    void BoardWith(std::initializer_list<int> xCells, std::initializer_list<int> oCells) {
        Manager& m = M1();
        m.board.Clear();
        for (int c : xCells)
            m.board.Stanje[c] = kMarkX;
        for (int c : oCells)
            m.board.Stanje[c] = kMarkO;
        m.brojPoteza = static_cast<int>(xCells.size() + oCells.size());
        m.PromeniPolja();
    }

    /// X on 0 and 1, O on 3 and 4: the human taps 2 and wins row 0.
    void HumanWin() {
        BoardWith({0, 1}, {3, 7});
        ASSERT_TRUE(d.Tap("Polje2"));
    }

    int MarkCount(const Board& t, int who) {
        int n = 0;
        for (int v : t.Stanje)
            n += v == who ? 1 : 0;
        return n;
    }

    std::string TextureOf(const std::string& object) {
        auto* sr = d.Find(object)->GetComponent<engine::SpriteRenderer>();
        return sr->sharedMaterial ? sr->sharedMaterial->mainTexture : sr->texture;
    }
};

}  // namespace tictactoe::test
