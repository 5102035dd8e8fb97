// The headless window's count of presented frames: a frame is presented only
// when it shows something other than the frame presented before, as the
// desktop window skips the others. A still scene presents once; an animation
// presents while it changes the picture and not after; the first frame after
// a change is presented. Kept to the wall clock, frames come one step apart.
#include "backend/headless/HeadlessBackend.h"

#include <gtest/gtest.h>

#include <chrono>

#include "backend/headless/HeadlessDriver.h"
#include "engine/render/Camera.h"
#include "engine/render/Rendering.h"
#include "engine/scene/Scene.h"
#include "engine/time/Animation.h"

using namespace engine;

namespace {
void Build(Scene& s) {
    auto* cam = s.CreateObject("Camera");
    cam->GetTransform().SetLocalPosition({0, 0, -10});
    cam->AddComponent<Camera>()->orthographicSize = 5;
    s.CreateObject("Still")->AddComponent<SpriteRenderer>()->shape = SpriteShape::Rectangle;
    GameObject* pop = s.CreateObject("Pop");
    pop->GetTransform().SetLocalPosition({2, 2, 0});
    pop->AddComponent<SpriteRenderer>()->shape = SpriteShape::Circle;
    AnimationClip clip;
    clip.name = "pop";
    clip.length = 0.5f;
    clip.Curve(AnimProperty::ScaleX, {{0, 0.5f}, {0.5f, 1}})
        .Curve(AnimProperty::ScaleY, {{0, 0.5f}, {0.5f, 1}});
    pop->AddComponent<Animation>()->AddClip(clip);
}
}  // namespace

TEST(HeadlessBackend, PresentsOnlyFramesThatShowSomethingNew) {
    backend::HeadlessDriver d({.registerScenes = [](Engine& e) { e.RegisterScene("Presents", 0, Build); }});
    d.Backend().CountPresents(true);
    d.LoadScene("Presents");
    EXPECT_EQ(d.Backend().Presents(), 1) << "the first frame";
    d.Step(60);
    EXPECT_EQ(d.Backend().Presents(), 1) << "a still scene presents nothing more";

    d.Find("Pop")->GetComponent<Animation>()->Play("pop");
    d.Step(60);
    long popped = d.Backend().Presents() - 1;
    EXPECT_GE(popped, 29) << "each frame of the half-second pop is presented";
    EXPECT_LE(popped, 31) << "and none once it has ended";

    d.Find("Still")->GetTransform().SetLocalPosition({0, 1, 0});
    d.Step();
    EXPECT_EQ(d.Backend().Presents(), 2 + popped) << "the first frame after a change";
    d.Step(60);
    EXPECT_EQ(d.Backend().Presents(), 2 + popped);
}

TEST(HeadlessBackend, KeptToTheWallClockFramesComeOneStepApart) {
    // Ten frames of 20 ms: the tenth cannot start before nine steps have passed.
    backend::HeadlessBackend paced(1080, 1920, 0.02);
    paced.KeepToWallClock(true);
    auto start = std::chrono::steady_clock::now();
    for (int frame = 0; frame < 10; ++frame)
        EXPECT_DOUBLE_EQ(paced.NextFrameDelta(), 0.02);
    EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(180));
}
