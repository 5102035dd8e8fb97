// The scene kit's areas and the boards' opening at every window shape.
#include <gtest/gtest.h>

#include "backend/headless/HeadlessDriver.h"
#include "common/SceneKit.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"

namespace {

// Checks the kit's camera areas and its way of opening a board in windows of several shapes. Each
// window comes from a headless driver built inside the loop, and the kit's area calls take no
// window argument, so the driver has to be alive before an area is measured. The first test uses
// the width fields as its expected values; the second gives only pixel sizes and works out its
// expectation from the aspect ratio.
struct Shape {
    const char* name;
    int width, height;
    float visibleWidth = 0, safeWidth = 0;  // world units for a camera of size 9.6 (19.2 high)
};

// The visible width is 19.2 times the window's aspect: 1080 / 1920 gives 10.8. The safe width
// equals it up to 14.4, the 3:4 width, so the 16:9 window sees 34.133 units but keeps 14.4.
TEST(SceneKit, SafeAreaIsTheFullHeightAndAtMostATabletsWidth) {
    const Shape shapes[] = {
        {"9:16", 1080, 1920, 10.8f, 10.8f},    {"9:20", 1080, 2400, 8.64f, 8.64f},
        {"9:21", 540, 1260, 8.2286f, 8.2286f}, {"3:4", 1536, 2048, 14.4f, 14.4f},
        {"16:9", 1280, 720, 34.133f, 14.4f},
    };
    for (const Shape& c : shapes) {
        SCOPED_TRACE(c.name);
        backend::HeadlessDriver d({.width = c.width, .height = c.height});
        kit::Area visible = kit::VisibleArea(9.6f);
        kit::Area safe = kit::SafeArea(visible);
        EXPECT_NEAR(visible.Size().x, c.visibleWidth, 1e-3f);
        EXPECT_NEAR(safe.Size().x, c.safeWidth, 1e-3f);
        EXPECT_NEAR(safe.Size().y, 19.2f, 1e-4f);
        EXPECT_NEAR(safe.Center().x, 0, 1e-5f);
        // The margin comes off both sides, so 0.5 makes the width 1 smaller.
        kit::Area inset = kit::SafeArea(visible, 0.5f);
        EXPECT_NEAR(inset.Size().x, c.safeWidth - 1, 1e-3f);
        // The reference's 10.8-wide layout shrinks only where it does not fit.
        EXPECT_NEAR(kit::FitScale({10.8f, 19.2f}, safe), std::min(1.0f, c.safeWidth / 10.8f), 1e-4f);
    }
}

TEST(SceneKit, ABoardOpensWithTheMainCameraOverItsColourAndKeepsItsFittedWidthWhole) {
    struct Opening {
        const char* what;
        kit::BoardOpening opening;
    };
    const Opening openings[] = {
        {"the duel's", {9.6f, engine::Color::Hex(0x26315a)}},
        {"the race's", {12.7f, engine::Color::Hex(0xeef2f7)}},
        {"tic-tac-toe's, kept 7.15 wide each side", {12.7f, engine::Color::Hex(0xfff3d9), 7.15f}},
    };
    const Shape shapes[] = {{"9:16", 540, 960}, {"9:21", 540, 1260}, {"3:4", 768, 1024}, {"16:9", 1280, 720}};
    for (const Shape& shape : shapes) {
        for (const Opening& o : openings) {
            SCOPED_TRACE(std::string(shape.name) + ", " + o.what);
            // Declared ahead of the driver because the scene's builder writes to it by reference
            // when LoadScene runs.
            kit::Board board;
            backend::HeadlessDriver d(
                {.width = shape.width, .height = shape.height, .registerScenes = [&](engine::Engine& e) {
                     e.RegisterScene("Board", 0,
                                     [&](engine::Scene& s) { board = kit::OpenBoard(s, o.opening); });
                 }});
            ASSERT_TRUE(d.LoadScene("Board"));
            ASSERT_TRUE(board.camera);
            EXPECT_EQ(board.camera, engine::Camera::Main());
            EXPECT_EQ(board.camera->GetGameObject()->Name(), "Main Camera");
            EXPECT_EQ(board.camera->GetTransform().Position().z, -10);
            EXPECT_EQ(board.camera->backgroundColor.r, o.opening.background.r);
            const float aspect = static_cast<float>(shape.width) / static_cast<float>(shape.height);
            // A window too narrow for the promised half width raises the half height instead. With
            // 12.7 and 7.15 at 9:21, 12.7 * 0.4286 is only 5.44, so the size becomes 7.15 / 0.4286
            // = 16.68; at 3:4 it is 9.53 and 12.7 stays.
            const float fitted = o.opening.halfHeight * aspect < o.opening.fitHalfWidth
                                     ? o.opening.fitHalfWidth / aspect
                                     : o.opening.halfHeight;
            EXPECT_NEAR(board.camera->orthographicSize, fitted, 1e-4f) << "only a narrow window zooms out";
            EXPECT_NEAR(board.visible.max.y, fitted, 1e-4f);
            EXPECT_NEAR(board.visible.max.x, fitted * aspect, 1e-3f);
            EXPECT_GE(board.visible.max.x + 1e-4f, o.opening.fitHalfWidth);
            d.Step();
            EXPECT_NEAR(board.camera->orthographicSize, fitted, 1e-4f) << "and stays so while it plays";
        }
    }
}

}  // namespace
