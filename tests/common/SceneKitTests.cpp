// The scene kit's areas at every window shape.
#include <gtest/gtest.h>

#include "backend/headless/HeadlessDriver.h"
#include "common/SceneKit.h"

namespace {

struct Shape {
    const char* name;
    int width, height;
    float visibleWidth, safeWidth;  // world units for a camera of size 9.6 (19.2 high)
};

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
        kit::Area inset = kit::SafeArea(visible, 0.5f);
        EXPECT_NEAR(inset.Size().x, c.safeWidth - 1, 1e-3f);
        // The reference's 10.8-wide layout shrinks only where it does not fit.
        EXPECT_NEAR(kit::FitScale({10.8f, 19.2f}, safe), std::min(1.0f, c.safeWidth / 10.8f), 1e-4f);
    }
}

}  // namespace
