// Frames that draw and show only the part of the window that changed must
// leave it exactly as drawing every frame whole does: a ball that moves over a
// panel leaves no trail, a label that shrinks leaves none of its old glyphs,
// an item that turns invisible, goes or comes is drawn away or in. The scene is
// played twice, frame by frame, once each way, and the window is read at the
// same frames.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/render/Camera.h"
#include "engine/render/Rendering.h"
#include "engine/scene/Scene.h"
#include "support/WindowPixels.h"

using namespace engine;

namespace {

constexpr int kFrames = 48;
const std::vector<int> kLooks = {1, 2, 9, 16, 17, 24, 30, 31, 40, 48};

void BuildScene(Scene& s) {
    auto* cam = s.CreateObject("Camera");
    cam->GetTransform().SetLocalPosition({0, 0, -10});
    auto* camera = cam->AddComponent<Camera>();
    camera->orthographicSize = 5;
    camera->backgroundColor = Color::Hex(0x204080);
    auto sprite = [&](const char* name, SpriteShape shape, Vector2 size, Vector3 at, Color color, int order) {
        auto* o = s.CreateObject(name);
        o->GetTransform().SetLocalPosition(at);
        auto* r = o->AddComponent<SpriteRenderer>();
        r->shape = shape;
        r->size = size;
        r->color = color;
        r->cornerRadius = 0.3f;
        r->sorting.sortingOrder = order;
        return o;
    };
    sprite("Panel", SpriteShape::RoundedRectangle, {4, 6}, {0, 0, 0}, Color::Hex(0xf0e8d0), 0);
    sprite("Ball", SpriteShape::Circle, {0.8f, 0.8f}, {-2.5f, 1, 0}, Color::Hex(0xe04040), 2);
    sprite("Blink", SpriteShape::Rectangle, {1, 1}, {1, -3.5f, 0}, Color(0.2f, 0.8f, 0.3f, 0.7f), 1);
    sprite("Leaving", SpriteShape::RoundedRectangle, {1.2f, 0.6f}, {-1, -2, 0}, Color::Hex(0x8040c0), 1);
    sprite("Late", SpriteShape::Ring, {1.5f, 1.5f}, {1.5f, 3.5f, 0}, Color::Hex(0x40c0e0), 1)
        ->SetActive(false);
    auto* score = s.CreateObject("Score");
    score->GetTransform().SetLocalPosition({0, 2.5f, 0});
    auto* label = score->AddComponent<TextLabel>();
    label->text = "123456789";
    label->fontSize = 0.7f;
    label->color = Color::Hex(0x1d2b53);
    label->sorting.sortingOrder = 3;
}

/// What the script does before frame `frame` is drawn.
void Script(Scene& s, int frame) {
    // The ball rolls right across the panel's edge, then stops.
    if (frame <= 30)
        s.FindAny("Ball")->GetTransform().SetLocalPosition({-2.5f + 0.12f * static_cast<float>(frame), 1, 0});
    if (frame == 9)
        s.FindAny("Score")->GetComponent<TextLabel>()->text = "7";
    if (frame == 16 || frame == 24)
        s.FindAny("Blink")->GetComponent<SpriteRenderer>()->color.a = frame == 16 ? 0.0f : 0.7f;
    if (frame == 17)
        s.FindAny("Leaving")->SetActive(false);
    if (frame == 31)
        s.FindAny("Late")->SetActive(true);
    if (frame == 40)
        s.FindAny("Score")->GetComponent<TextLabel>()->text = "Well done!";
}

}  // namespace

TEST(RegionPresenter, TheWindowShowsWhatDrawingEveryFrameWholeShows) {
    auto start = [](Engine& engine) {
        engine.RegisterScene("Changes", 0, BuildScene);
        EXPECT_TRUE(engine.LoadNow("Changes"));
    };
    auto script = [](Engine& engine, int frame) { Script(engine.ActiveScene(), frame); };
    support::WindowRun whole =
        support::PlayInWindow(support::WholeFrames(), {}, start, script, kFrames, kLooks);
    support::WindowRun part = support::PlayInWindow({}, {}, start, script, kFrames, kLooks);
    if (!part.inPart)
        GTEST_SKIP()
            << "this display swaps whole frames (no software rasteriser with GLX_MESA_copy_sub_buffer)";
    ASSERT_EQ(whole.looks.size(), kLooks.size());
    ASSERT_EQ(part.looks.size(), kLooks.size());
    for (std::size_t i = 0; i < kLooks.size(); ++i)
        EXPECT_EQ(support::Differences(whole.looks[i], part.looks[i], part.width), "")
            << "frame " << kLooks[i];
    EXPECT_NE(support::Differences(part.looks.front(), part.looks.back(), part.width), "")
        << "the scene changed between the frames compared";
}
