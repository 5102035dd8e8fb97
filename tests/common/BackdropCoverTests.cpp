// A backdrop kept covering grows with the window when it turns from portrait to
// landscape and back, its tap area with it, in the picture's proportions.
#include <gtest/gtest.h>

#include "backend/headless/HeadlessDriver.h"
#include "common/BackdropCover.h"
#include "common/SceneKit.h"
#include "engine/render/Rendering.h"
#include "engine/scene/Physics.h"

namespace {

// One driver goes through the window shapes in turn, so each size is reached from the previous one
// rather than from a fresh scene.
TEST(BackdropCover, TheBackdropAndItsTapAreaCoverEveryShape) {
    backend::HeadlessDriver d({.width = 1080, .height = 1920, .registerScenes = [](engine::Engine& e) {
                                   e.RegisterScene("Kit", 0, [](engine::Scene& s) {
                                       auto b = kit::CameraWithBackdrop(s, 9.6f, engine::Color::Black(),
                                                                        "Backdrop", "pictures/star", 0);
                                       kit::AddCollider(b.object, b.size);
                                       kit::KeepCovering(b);
                                   });
                               }});
    ASSERT_TRUE(d.LoadScene("Kit"));
    engine::GameObject* backdrop = d.Find("Backdrop");
    // Both pointers are fetched once and read after every resize, so the components must be
    // changed in place, not replaced.
    auto* picture = backdrop->GetComponent<engine::SpriteRenderer>();
    auto* collider = backdrop->GetComponent<engine::BoxCollider>();
    // Before any resize, a half height of 9.6 gives a view 19.2 high and 19.2 * 9 / 16 = 10.8
    // wide.
    EXPECT_NEAR(picture->size.x, 10.8f, 1e-4f);
    EXPECT_NEAR(picture->size.y, 19.2f, 1e-4f);

    struct Shape {
        int width, height;
        // At 1920x1080 the view is 19.2 * 16 / 9 = 34.13 wide, and keeping 9:16 at that width
        // takes a height of 60.68. At 540x1260 the view is only 8.23 wide, so the height decides
        // and the size stays 10.8 x 19.2.
        float coverWidth, coverHeight;  // what the camera's 19.2 high view needs, kept at 9:16
    };
    // Ending on the starting shape shows that growth is not carried over from one window size to
    // the next.
    for (Shape shape : {Shape{1920, 1080, 34.1333f, 60.6815f}, Shape{540, 1260, 10.8f, 19.2f},
                        Shape{1080, 1920, 10.8f, 19.2f}}) {
        SCOPED_TRACE(testing::Message() << shape.width << "x" << shape.height);
        d.Backend().Resize(shape.width, shape.height);
        // A single step after the resize has to be enough for picture and collider to follow.
        d.Step();
        EXPECT_NEAR(picture->size.x, shape.coverWidth, 1e-3f);
        EXPECT_NEAR(picture->size.y, shape.coverHeight, 1e-3f);
        EXPECT_NEAR(collider->size.x, shape.coverWidth, 1e-3f);
        EXPECT_NEAR(collider->size.y, shape.coverHeight, 1e-3f);
        // Only width and height follow the window; the collider's depth stays at 0.2.
        EXPECT_NEAR(collider->size.z, 0.2f, 1e-6f);
    }
}

}  // namespace
