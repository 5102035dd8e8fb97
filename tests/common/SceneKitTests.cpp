// The scene kit's areas at every window shape, a group anchored to the safe
// area through a resize, and a kit button's press look and click.
#include <gtest/gtest.h>

#include "backend/headless/HeadlessDriver.h"
#include "common/AnchorToSafeArea.h"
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

TEST(SceneKit, AnchoredGroupFollowsTheWindowAndFitsIt) {
    backend::HeadlessDriver d({.width = 1080, .height = 1920, .registerScenes = [](engine::Engine& e) {
                                   e.RegisterScene("Kit", 0, [](engine::Scene& s) {
                                       kit::MainCamera(s, 9.6f, engine::Color::Black());
                                       auto* bar = kit::Object(s, nullptr, "Bar", {0, 0, 2});
                                       auto* a = bar->AddComponent<kit::AnchorToSafeArea>();
                                       a->anchor = {0, 1};
                                       a->offset = {5.4f, -1};
                                       a->fitSize = {10.8f, 2};
                                   });
                               }});
    ASSERT_TRUE(d.LoadScene("Kit"));
    auto& t = d.Find("Bar")->GetTransform();
    EXPECT_NEAR(t.LocalPosition().x, 0, 1e-4f);
    EXPECT_NEAR(t.LocalPosition().y, 8.6f, 1e-4f);
    EXPECT_NEAR(t.LocalPosition().z, 2, 1e-6f);
    EXPECT_NEAR(t.LocalScale().x, 1, 1e-6f);

    // A 9:21 phone: narrower, so the bar shrinks and stays against the top-left corner.
    d.Backend().Resize(540, 1260);
    d.Step();
    float scale = (9.6f * 540 / 1260 * 2) / 10.8f;
    EXPECT_NEAR(t.LocalScale().x, scale, 1e-4f);
    EXPECT_NEAR(t.LocalPosition().x, -9.6f * 540 / 1260 + 5.4f * scale, 1e-4f);
    EXPECT_NEAR(t.LocalPosition().y, 9.6f - scale, 1e-4f);
}

TEST(SceneKit, ButtonShrinksWhileHeldAndClicksOnRelease) {
    int clicks = 0;
    backend::HeadlessDriver d({.registerScenes = [&clicks](engine::Engine& e) {
        e.RegisterScene("Kit", 0, [&clicks](engine::Scene& s) {
            kit::MainCamera(s, 9.6f, engine::Color::Black());
            auto* canvas = kit::ScreenCanvas(s, "Canvas", 1);
            auto* face =
                kit::Shape(s, canvas->GetGameObject(), "Dugme", {0, 0}, engine::SpriteShape::RoundedRectangle,
                           {400, 200}, engine::Color::White(), {0, 1});
            kit::AddButton(face->GetGameObject(), {400, 200}, [&clicks] { ++clicks; });
        });
    }});
    ASSERT_TRUE(d.LoadScene("Kit"));
    auto& t = d.Find("Dugme")->GetTransform();
    ASSERT_TRUE(d.Press("Dugme"));
    d.Step();
    EXPECT_LT(t.LocalScale().x, 1.0f);
    EXPECT_EQ(clicks, 0);
    ASSERT_TRUE(d.Release("Dugme"));
    d.Step();
    EXPECT_EQ(clicks, 1);
    EXPECT_FLOAT_EQ(t.LocalScale().x, 1.0f);
}

}  // namespace
