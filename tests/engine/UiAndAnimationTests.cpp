// Buttons (click only when press and release land on the same button) and
// animation clips (wrap modes, speed, playing backwards).
#include <gtest/gtest.h>

#include "backend/headless/HeadlessDriver.h"
#include "engine/render/Camera.h"
#include "engine/render/Canvas.h"
#include "engine/render/Rendering.h"
#include "engine/time/Animation.h"

using namespace engine;

namespace {
// Checks clicks, canvas scaling and animation clips on one small scene. The counters are globals
// because the button listeners are made while the scene is built and have to report to the tests;
// the fixture sets them to zero before each load. Tests then drive input and time through the
// driver and read back counts, colours and the animated object's position.
int clicksA = 0, clicksB = 0;

void BuildUi(Scene& s) {
    auto cam = s.CreateObject("Camera");
    cam->GetTransform().SetLocalPosition({0, 0, -10});
    cam->AddComponent<Camera>()->orthographicSize = 9.6f;
    auto canvas = s.CreateObject("Canvas");
    canvas->AddComponent<Canvas>();
    // At 400 wide and 600 apart, the buttons leave a gap of 200 between them.
    for (auto [name, x, counter] : {std::tuple{"A", -300.0f, &clicksA}, std::tuple{"B", 300.0f, &clicksB}}) {
        auto b = s.CreateObject(name, canvas);
        b->GetTransform().SetLocalPosition({x, 0, 0});
        auto sr = b->AddComponent<SpriteRenderer>();
        sr->size = {400, 200};
        sr->shape = SpriteShape::RoundedRectangle;
        auto btn = b->AddComponent<Button>();
        btn->size = {400, 200};
        // Copies the pointer, so the listener still reaches the global counter after the loop
        // variables are gone.
        btn->AddListener([c = counter] { ++*c; });
    }
    auto mover = s.CreateObject("Mover");
    auto anim = mover->AddComponent<Animation>();
    AnimationClip clip;
    clip.name = "Slide";
    clip.length = 1;
    // The expected values show that the keys are eased, not joined by a straight line: at 0.25 the
    // position is 10 * (3 * 0.0625 - 2 * 0.015625) = 1.5625, at 0.5 it is 5.
    clip.Curve(AnimProperty::PosX, {{0, 0}, {1, 10}});
    anim->AddClip(clip);
}

struct UiFixture : ::testing::Test {
    backend::HeadlessDriver driver{{.registerScenes = [](Engine& e) { e.RegisterScene("Ui", 0, BuildUi); }}};
    void SetUp() override {
        clicksA = clicksB = 0;
        driver.LoadScene("Ui");
    }
    float X() { return driver.Find("Mover")->GetTransform().LocalPosition().x; }
    Animation* Anim() { return driver.Find("Mover")->GetComponent<Animation>(); }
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
    EXPECT_EQ(clicksB, 1);
}

TEST_F(UiFixture, TheCanvasScalesWithTheScreen) {
    auto* canvas = driver.Find("Canvas")->GetComponent<Canvas>();
    EXPECT_FLOAT_EQ(canvas->ScaleFactor(), 1.0f);
    driver.Backend().Resize(540, 960);
    // The factor follows the new size before any frame has run.
    EXPECT_FLOAT_EQ(canvas->ScaleFactor(), 0.5f);
    driver.Step();
    EXPECT_TRUE(driver.Tap("A"));  // still hit at the smaller size
    EXPECT_EQ(clicksA, 1);
}

TEST_F(UiFixture, WrapModesAndBackwardsPlay) {
    struct Case {
        WrapMode wrap;
        float speed;
        float seconds;
        float expectX;
        bool stillPlaying;
    };
    // Looping for 1.25 s leaves the clip at 0.25; ping-pong at 1.75 s is on its way back, also at
    // 0.25; speed -1 starts from the end and reaches 0.25 after 0.75 s. Once stops when it runs
    // out, while ClampForever holds 10 and still counts as playing.
    const Case cases[] = {
        {WrapMode::Once, 1, 0.5f, 5, true},
        {WrapMode::Once, 1, 1.5f, 10, false},
        {WrapMode::ClampForever, 1, 3, 10, true},
        {WrapMode::Loop, 1, 1.25f, 1.5625f, true},
        {WrapMode::PingPong, 1, 1.75f, 1.5625f, true},
        {WrapMode::Once, -1, 0.75f, 1.5625f, true},
        {WrapMode::Once, -1, 2, 0, false},
        {WrapMode::Once, 2, 0.25f, 5, true},
    };
    // The cases share one state, so each sets both wrap mode and speed, and expects Play to start
    // the clip afresh.
    for (const Case& c : cases) {
        AnimationState* s = Anim()->State("Slide");
        s->wrapMode = c.wrap;
        s->speed = c.speed;
        Anim()->Play("Slide");
        driver.Advance(c.seconds);
        EXPECT_NEAR(X(), c.expectX, 0.05f) << int(c.wrap) << " speed " << c.speed << " after " << c.seconds;
        EXPECT_EQ(Anim()->IsPlaying("Slide"), c.stillPlaying) << int(c.wrap) << " after " << c.seconds;
    }
    EXPECT_FALSE(Anim()->Play("Missing"));
    EXPECT_TRUE(driver.Logs().Contains("Animation 'Missing' not found on 'Mover'"));
}

TEST_F(UiFixture, NormalisedTimeSetsThePose) {
    AnimationState* s = Anim()->State("Slide");
    s->wrapMode = WrapMode::ClampForever;
    Anim()->Play("Slide");
    s->SetNormalizedTime(0.5f);
    // Moves the object to the clip's current time without a frame, so the time is still 0.5 when
    // read below.
    Anim()->Sample("Slide");
    EXPECT_NEAR(X(), 5, 0.01f);
    EXPECT_NEAR(s->NormalizedTime(), 0.5f, 1e-6);
}
