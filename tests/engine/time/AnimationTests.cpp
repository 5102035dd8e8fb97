// Animation clips played by the engine's frames: wrap modes, speed, playing
// backwards, and a pose set from the normalised time.
#include <gtest/gtest.h>

#include "backend/headless/HeadlessDriver.h"
#include "engine/time/Animation.h"

using namespace engine;

namespace {
// Plays one clip on one object and checks where it puts the object. The scene holds a single
// object whose clip moves X from 0 to 10 in one second; the fixture loads it before each test and
// looks the object up by name. The tests set the clip's state, call Play, then either let the
// driver run frames or sample the pose directly, and compare X.
void BuildMover(Scene& s) {
    auto mover = s.CreateObject("Mover");
    auto anim = mover->AddComponent<Animation>();
    AnimationClip clip;
    clip.name = "Slide";
    clip.length = 1;
    // The expected positions follow an eased curve, not a straight line: a quarter of the way
    // gives 10 * (3 * 0.25^2 - 2 * 0.25^3) = 1.5625, where a line would give 2.5.
    clip.Curve(AnimProperty::PosX, {{0, 0}, {1, 10}});
    anim->AddClip(clip);
}

struct AnimationFixture : ::testing::Test {
    backend::HeadlessDriver driver{
        {.registerScenes = [](Engine& e) { e.RegisterScene("Mover", 0, BuildMover); }}};
    void SetUp() override { driver.LoadScene("Mover"); }
    float X() { return driver.Find("Mover")->GetTransform().LocalPosition().x; }
    Animation* Anim() { return driver.Find("Mover")->GetComponent<Animation>(); }
};
}  // namespace

TEST_F(AnimationFixture, WrapModesAndBackwardsPlay) {
    struct Case {
        WrapMode wrap;
        float speed;
        float seconds;
        float expectX;
        bool stillPlaying;
    };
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
    for (const Case& c : cases) {
        AnimationState* s = Anim()->State("Slide");
        s->wrapMode = c.wrap;
        // Set before Play, which at speed -1 starts from the clip's end: 1 - 0.75 leaves 0.25.
        s->speed = c.speed;
        // Seconds count from this call even if the previous row is still playing. Without a
        // restart, PingPong after Loop would stand at 1.25 + 1.75 = 3 s and give 10.
        Anim()->Play("Slide");
        driver.Advance(c.seconds);
        EXPECT_NEAR(X(), c.expectX, 0.05f) << int(c.wrap) << " speed " << c.speed << " after " << c.seconds;
        EXPECT_EQ(Anim()->IsPlaying("Slide"), c.stillPlaying) << int(c.wrap) << " after " << c.seconds;
    }
    EXPECT_FALSE(Anim()->Play("Missing"));
    EXPECT_TRUE(driver.Logs().Contains("Animation 'Missing' not found on 'Mover'"));
}

TEST_F(AnimationFixture, NormalisedTimeSetsThePose) {
    AnimationState* s = Anim()->State("Slide");
    s->wrapMode = WrapMode::ClampForever;
    Anim()->Play("Slide");
    s->SetNormalizedTime(0.5f);
    // No frame runs in this test, so Sample itself has to write the pose.
    Anim()->Sample("Slide");
    EXPECT_NEAR(X(), 5, 0.01f);
    EXPECT_NEAR(s->NormalizedTime(), 0.5f, 1e-6);
}
