// A kit button shrinks while held and clicks on release.
#include <gtest/gtest.h>

#include "backend/headless/HeadlessDriver.h"
#include "common/SceneKit.h"

namespace {

// Builds a scene with a single button in the headless driver, then plays a press and a release on
// it, stepping one frame after each so that the scale and the click count can be read once the
// input has taken effect.
TEST(ButtonPressLook, ButtonShrinksWhileHeldAndClicksOnRelease) {
    // Declared before the driver because the button's callback holds it by reference and must not
    // outlive it.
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
