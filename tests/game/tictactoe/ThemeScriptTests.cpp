// The theme chooser in the running scene: each theme repaints the board and
// sets the line sizes, and a missing picture only clears its material.
#include "TicTacToeFixture.h"
#include "engine/scene/Scene.h"
#include "game/tictactoe/TicTacToeTexts.h"
#include "support/ScreenChecks.h"

using namespace tictactoe;
using tictactoe::test::TicTacToeScene;

// Opens the chooser, picks theme 6, then opens it again and leaves without picking. The first
// round must repaint and close, the second must only close.
TEST_F(TicTacToeScene, ThemesRepaintTheBoardSetLineSizesAndClose) {
    LoadBoard();
    EXPECT_FALSE(d.IsShown("Teme"));
    // Theme 1 is in place before anything has been chosen.
    EXPECT_EQ(TextureOf("Tabla"), "tictactoe/Tema1/pozadina");
    EXPECT_EQ(TextureOf("Obelezi"), "tictactoe/Tema1/selected");
    ASSERT_TRUE(d.Tap("Themes"));
    EXPECT_TRUE(d.IsShown("Teme"));
    EXPECT_FALSE(d.IsShown("SvePocetak"));
    ASSERT_TRUE(d.Tap("Tema6"));
    EXPECT_FALSE(d.IsShown("Teme"));
    EXPECT_TRUE(d.IsShown("SvePocetak"));
    // The visible panels and the menu's state value are separate, so both have to return to the
    // start screen.
    EXPECT_EQ(Menu().stanje, StartScript::kStartScreen);
    EXPECT_EQ(TextureOf("Polje0"), "");  // empty cells show no mark
    EXPECT_EQ(TextureOf("Tabla"), "tictactoe/Tema6/pozadina");
    EXPECT_EQ(TextureOf("Linija3"), "tictactoe/Tema6/linija");
    EXPECT_EQ(TextureOf("TurnZnak"), "tictactoe/Tema6/Iks");
    // Reads the local scale of a win line. Themes set the length on x for some lines and on y for
    // others, so the checks below name the axis for each line.
    auto scale = [&](int i) { return d.Find("Linija" + std::to_string(i))->GetTransform().LocalScale(); };
    EXPECT_FLOAT_EQ(scale(0).x, 14.0f);
    EXPECT_FLOAT_EQ(scale(5).y, 3.5f);
    EXPECT_FLOAT_EQ(scale(6).x, 17.0f);
    EXPECT_FLOAT_EQ(scale(7).y, 3.8f);

    ASSERT_TRUE(d.Tap("Themes"));
    ASSERT_TRUE(d.Tap("CloseTeme"));
    EXPECT_TRUE(d.IsShown("SvePocetak"));
    EXPECT_EQ(TextureOf("Tabla"), "tictactoe/Tema6/pozadina");
}

TEST_F(TicTacToeScene, AMissingThemePictureClearsThatMaterialAndPlayGoesOn) {
    LoadBoard();
    // The method is called directly because the theme has no pictures. Each missing one must leave
    // an empty texture rather than the previous theme's picture.
    Themes().PromeniTemu(9);
    EXPECT_EQ(TextureOf("Tabla"), "");
    EXPECT_EQ(TextureOf("Obelezi"), "");
    EXPECT_TRUE(d.Logs().Contains("Tema9/pozadina"));
    // Line sizes are set even when the pictures are missing, so a win can still be played through.
    EXPECT_FLOAT_EQ(d.Find("Linija0")->GetTransform().LocalScale().x, 13.0f);
    HumanWin();
    EXPECT_TRUE(d.IsShown("Poruka"));
    // A later theme with pictures must fill the same materials again after they were cleared.
    Themes().PromeniTemu(3);
    EXPECT_EQ(TextureOf("Tabla"), "tictactoe/Tema3/pozadina");
    EXPECT_FLOAT_EQ(d.Find("Linija1")->GetTransform().LocalScale().y, 1.5f);
}

TEST_F(TicTacToeScene, EveryThemesWinLinesStayInsideTheBoard) {
    LoadBoard();
    auto* boardPicture = d.Find("Tabla")->GetComponent<engine::SpriteRenderer>();
    // Measured once, before any theme is picked, so the win lines of the eight themes are compared
    // with the same box.
    support::Box board = support::ScreenBox(boardPicture->GetGameObject(), boardPicture->size);
    for (int theme = 1; theme <= 8; ++theme) {
        // Picking a theme closes the chooser, so it has to be opened again on every pass.
        ASSERT_TRUE(d.Tap("Themes"));
        ASSERT_TRUE(d.Tap("Tema" + std::to_string(theme)));
        for (int i = 0; i < 8; ++i) {
            SCOPED_TRACE(testing::Message() << "theme " << theme << " line " << i);
            auto* line = d.Find("Linija" + std::to_string(i));
            support::Box box = support::ScreenBox(line, line->GetComponent<engine::SpriteRenderer>()->size);
            EXPECT_GE(box.minX, board.minX);
            EXPECT_LE(box.maxX, board.maxX);
            EXPECT_GE(box.minY, board.minY);
            EXPECT_LE(box.maxY, board.maxY);
        }
    }
}
