// A portrait column laid out side by side on a landscape screen: the right
// column's texts read larger and its parts spread about its middle by as much,
// the left column and the parts that are not texts keep their size, and turning
// the screen back to portrait gives the builder's layout again.
#include <gtest/gtest.h>

#include "backend/headless/HeadlessDriver.h"
#include "common/LandscapeColumns.h"
#include "common/SceneKit.h"
#include "engine/render/Rendering.h"

namespace {

using engine::Color;
using engine::SortKey;

TEST(LandscapeColumns, TheRightColumnsTextsGrowSideBySideAndComeBackInPortrait) {
    backend::HeadlessDriver d(
        {.width = 1080, .height = 1920, .registerScenes = [](engine::Engine& e) {
             e.RegisterScene("Kit", 0, [](engine::Scene& s) {
                 kit::MainCamera(s, 9.6f, Color::White());
                 auto* screen = kit::Object(s, nullptr, "Screen");
                 auto* parts = kit::Object(s, screen, "Parts");
                 kit::Label(s, parts, "Title", "Title", {0, 6, 0}, 0.8f, Color::Black(), SortKey{});
                 auto* note =
                     kit::Label(s, parts, "Note", "A note", {0, -2, 0}, 0.5f, Color::Black(), SortKey{});
                 kit::Label(s, parts, "Caption", "Go", {0, -4, 0}, 0.6f, Color::Black(), SortKey{});
                 auto* columns = screen->AddComponent<kit::LandscapeColumns>();
                 columns->parts = parts;
                 columns->grown = {parts};
                 columns->split = 0;
                 columns->left = {7, 5};
                 columns->right = {-1, -5};
                 columns->columnWidth = 8;
                 columns->gap = 1;
                 columns->padding = 0.5f;
                 columns->margin = 0.5f;
                 columns->rightTexts = {note};
                 columns->rightGrowth = 1.5f;
             });
         }});
    ASSERT_TRUE(d.LoadScene("Kit"));
    auto label = [&](const char* name) { return d.Find(name)->GetComponent<engine::TextLabel>(); };
    auto y = [&](const char* name) { return d.Find(name)->GetTransform().LocalPosition().y; };

    struct Shape {
        int width, height;
        bool sideBySide;
    };
    for (Shape shape : {Shape{1080, 1920, false}, Shape{1920, 1080, true}, Shape{1080, 1920, false},
                        Shape{2400, 1080, true}}) {
        SCOPED_TRACE(testing::Message() << shape.width << "x" << shape.height);
        d.Backend().Resize(shape.width, shape.height);
        d.Step();
        if (shape.sideBySide) {
            // Spread about the right column's middle (-3), the note 1.5 times its portrait size.
            EXPECT_NEAR(y("Note"), 1.5f, 1e-4f);
            EXPECT_NEAR(y("Caption"), -1.5f, 1e-4f);
            EXPECT_NEAR(label("Note")->fontSize, 0.75f, 1e-5f);
            EXPECT_NEAR(y("Title"), 0, 1e-4f);
        } else {
            EXPECT_NEAR(y("Note"), -2, 1e-4f);
            EXPECT_NEAR(y("Caption"), -4, 1e-4f);
            EXPECT_NEAR(label("Note")->fontSize, 0.5f, 1e-5f);
            EXPECT_NEAR(y("Title"), 6, 1e-4f);
        }
        // Only the texts named grow; the rest keep the builder's sizes.
        EXPECT_NEAR(label("Caption")->fontSize, 0.6f, 1e-5f);
        EXPECT_NEAR(label("Title")->fontSize, 0.8f, 1e-5f);
    }
}

}  // namespace
