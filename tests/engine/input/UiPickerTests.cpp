// Buttons (click only when press and release land on the same button) on a
// canvas that scales with the screen.
#include <gtest/gtest.h>

#include "backend/headless/HeadlessDriver.h"
#include "engine/render/Camera.h"
#include "engine/render/Canvas.h"
#include "engine/render/Rendering.h"

using namespace engine;

namespace {
// Two sprite buttons are pressed through a headless driver, and what they report is counted in
// these file-wide counters. The listeners put on in BuildUi add to them, and the fixture sets both
// to zero before it loads the scene, so no test sees another's clicks.
int clicksA = 0, clicksB = 0;

// At 400 wide and centred on -300 and 300, A spans -500 to -100 and B spans 100 to 500, so no
// point lies on both.
void BuildUi(Scene& s) {
    auto cam = s.CreateObject("Camera");
    cam->GetTransform().SetLocalPosition({0, 0, -10});
    cam->AddComponent<Camera>()->orthographicSize = 9.6f;
    auto canvas = s.CreateObject("Canvas");
    canvas->AddComponent<Canvas>();
    for (auto [name, x, counter] : {std::tuple{"A", -300.0f, &clicksA}, std::tuple{"B", 300.0f, &clicksB}}) {
        auto b = s.CreateObject(name, canvas);
        b->GetTransform().SetLocalPosition({x, 0, 0});
        auto sr = b->AddComponent<SpriteRenderer>();
        sr->size = {400, 200};
        sr->shape = SpriteShape::RoundedRectangle;
        auto btn = b->AddComponent<Button>();
        btn->size = {400, 200};
        // The pointer is captured by value because the loop's variables are gone by the time a
        // click runs the listener.
        btn->AddListener([c = counter] { ++*c; });
    }
}

struct UiFixture : ::testing::Test {
    backend::HeadlessDriver driver{{.registerScenes = [](Engine& e) { e.RegisterScene("Ui", 0, BuildUi); }}};
    void SetUp() override {
        clicksA = clicksB = 0;
        driver.LoadScene("Ui");
    }
};
}  // namespace

TEST_F(UiFixture, AClickNeedsPressAndReleaseOnTheSameButton) {
    EXPECT_TRUE(driver.Tap("A"));
    EXPECT_EQ(clicksA, 1);

    driver.Drag("A", "B");
    EXPECT_EQ(clicksA, 1);
    EXPECT_EQ(clicksB, 0);

    // Held buttons show it, and let go of the look on release.
    auto color = driver.ColorOf("B");
    driver.Press("B");
    driver.Step();
    EXPECT_NE(driver.ColorOf("B"), color);
    driver.Release("B");
    driver.Step();
    EXPECT_EQ(driver.ColorOf("B"), color);
    EXPECT_EQ(clicksB, 1);

    driver.Find("B")->GetComponent<Button>()->interactable = false;
    driver.Tap("B");
    // Still the one click from the release above; the tap on the disabled button adds nothing.
    EXPECT_EQ(clicksB, 1);
}

TEST_F(UiFixture, TheCanvasScalesWithTheScreen) {
    auto* canvas = driver.Find("Canvas")->GetComponent<Canvas>();
    EXPECT_FLOAT_EQ(canvas->ScaleFactor(), 1.0f);
    driver.Backend().Resize(540, 960);
    // Read before any step, so the factor has to follow the resize itself and not wait for the
    // next frame.
    EXPECT_FLOAT_EQ(canvas->ScaleFactor(), 0.5f);
    driver.Step();
    EXPECT_TRUE(driver.Tap("A"));  // still hit at the smaller size
    EXPECT_EQ(clicksA, 1);
}
