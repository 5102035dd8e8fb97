// Tic-tac-toe's O as the window draws it: in every cell, the corners and
// edges of the board included, the ring stands centred on its cell, on a
// phone and on a landscape screen.
#include <gtest/gtest.h>

#include <SDL.h>

#include <algorithm>
#include <filesystem>
#include <string>

#include "backend/sdl/SdlBackend.h"
#include "backend/sdl/SpriteTextures.h"
#include "engine/Engine.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scene.h"
#include "game/tictactoe/Manager.h"
#include "game/tictactoe/TicTacToeNames.h"
#include "game/tictactoe/TicTacToeSceneBuilder.h"

namespace {

// The box starts inside out, left and top at 2^30 and right and bottom at -1, so the first
// matching pixel sets all four sides through min and max. A match updates every side together and
// x is never negative, so looking at right alone tells whether anything was found.
struct Box {
    int left = 1 << 30, right = -1, top = 1 << 30, bottom = -1;
    bool Empty() const { return right < 0; }
};

}  // namespace

TEST(TicTacToeMarks, EveryOIsCentredOnItsCell) {
    for (auto [width, height] : {std::pair{540, 960}, std::pair{1280, 720}}) {
        std::string error;
        auto window = backend::CreateSdlBackend({.width = width, .height = height}, error);
        ASSERT_NE(window, nullptr) << error;
        engine::Engine e(*window);
        e.RegisterScene("TicTacToe", 9, tictactoe::BuildTicTacToeScene);
        e.Prefs().SetString(tictactoe::kRulesScreenKey, "a");
        ASSERT_TRUE(e.LoadNow("TicTacToe"));
        auto* manager = e.ActiveScene().FindAny("Manager1")->GetComponent<tictactoe::Manager>();
        // The reference writes each O straight into the board without playing turns, so one
        // picture serves for all nine cells.
        for (int& cell : manager->board.Stanje)
            cell = tictactoe::kMarkO;
        manager->PromeniPolja();
        for (int i = 0; i < 3; ++i)
            e.Step(1.0 / 60.0);
        std::string path = (std::filesystem::temp_directory_path() /
                            ("faceoff-ttt-o-" + std::to_string(::getpid()) + ".png"))
                               .string();
        // The picture goes through a PNG on disk and back. The file can go as soon as it is
        // decoded, while the surface is needed until the ninth cell and is freed after the loop.
        ASSERT_TRUE(window->CaptureScreenshot(path, 1));
        SDL_Surface* shot = backend::SpriteTextures::Decode(path, error);
        ASSERT_NE(shot, nullptr) << error;
        std::filesystem::remove(path);

        for (int i = 0; i < 9; ++i) {
            std::string name = tictactoe::kCellPrefix + std::to_string(i);
            engine::GameObject* cell = e.ActiveScene().FindAny(name);
            ASSERT_NE(cell, nullptr) << name;
            engine::Camera* camera = engine::Camera::Main();
            engine::Vector3 center = camera->WorldToScreenPoint(cell->GetTransform().Position());
            engine::Vector3 corner =
                camera->WorldToScreenPoint(cell->GetTransform().Position() + engine::Vector3{1.7f, 1.7f, 0});
            // Measuring 1.7 world units in screen pixels lets the searched square grow and shrink
            // with the window.
            int half = static_cast<int>(corner.x - center.x);
            // Screen points count y up from the bottom but picture rows count down from the top:
            // in a window 960 high, y 700 is row 260.
            int cx = static_cast<int>(center.x), cy = height - static_cast<int>(center.y);
            // The first theme's ring is a strong blue; the board, its lines and the shadow are not.
            Box ring;
            // The clamps keep a square that reaches past the window from reading pixels outside
            // the picture.
            for (int y = std::max(0, cy - half); y < std::min(height, cy + half); ++y)
                for (int x = std::max(0, cx - half); x < std::min(width, cx + half); ++x) {
                    // Rows are stepped by pitch, the length of a row in bytes, which may be more
                    // than four times the width.
                    const Uint8* p = static_cast<const Uint8*>(shot->pixels) + y * shot->pitch + x * 4;
                    // Little red and much blue: white has enough blue but fails on red.
                    if (p[0] < 0x70 && p[2] > 0xc0) {
                        ring.left = std::min(ring.left, x);
                        ring.right = std::max(ring.right, x);
                        ring.top = std::min(ring.top, y);
                        ring.bottom = std::max(ring.bottom, y);
                    }
                }
            // With no pixel found the sides still hold their starting values, and the midpoints
            // below would mean nothing.
            ASSERT_FALSE(ring.Empty()) << name << " at " << width << "x" << height;
            // The centre is halfway between the outermost pixels: 100 and 181 give 140.5, which
            // passes for cx from 139 to 142.
            EXPECT_NEAR((ring.left + ring.right) / 2.0, cx, 2.0) << name << " at " << width << "x" << height;
            EXPECT_NEAR((ring.top + ring.bottom) / 2.0, cy, 2.0) << name << " at " << width << "x" << height;
            // The searched square is two halves wide, so the ring must span more than about half
            // of it. A small centred fragment would pass the two checks above and fail here.
            EXPECT_GT(ring.right - ring.left, half) << "a whole ring, not a piece of one";
        }
        SDL_FreeSurface(shot);
    }
}
