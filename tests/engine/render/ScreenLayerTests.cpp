// Layers above every scene: they see input first, draw last, and while one
// covers the game the scene stands still and the application is reported
// paused and unfocused, then resumed and focused.
#include <gtest/gtest.h>

#include "backend/headless/HeadlessDriver.h"
#include "engine/input/Input.h"
#include "engine/render/ScreenLayer.h"
#include "engine/scene/Component.h"
#include "engine/time/Time.h"

using namespace engine;

namespace {
// A layer that can be switched to cover the game is put over a component that records what reaches
// it. The layer counts its frames and events, and while covering it empties the event list so that
// nothing is passed on. The test taps and steps with the cover off, on and off again, comparing
// both sides' counts.
struct Cover : ScreenLayer {
    bool covering = false;
    int framesSeen = 0, eventsSeen = 0;
    bool CoversGame() const override { return covering; }
    void Frame(std::vector<InputEvent>& events, double, int, int) override {
        ++framesSeen;
        // Counted before the list is cleared, or a covering layer would seem to get no events.
        eventsSeen += static_cast<int>(events.size());
        if (covering)
            events.clear();
    }
    void Draw(RenderList& list) const override {
        DrawItem d;
        d.color = Color::Red();
        list.items.push_back(d);
    }
};

struct Watcher : Component {
    int updates = 0, presses = 0;
    std::vector<std::string> hooks;
    void Update() override {
        ++updates;
        presses += Input::GetMouseButtonDown(0);
    }
    void OnApplicationPause(bool p) override { hooks.push_back(p ? "paused" : "resumed"); }
    void OnApplicationFocus(bool f) override { hooks.push_back(f ? "focused" : "unfocused"); }
};
}  // namespace

TEST(ScreenLayer, ACoveringLayerHoldsTheSceneStillAndReportsTheApplicationAway) {
    backend::HeadlessDriver d;
    Cover cover;
    d.Engine().AddScreenLayer(&cover);
    d.Backend().KeepRenderList(true);
    // Put among the long-lived objects, since this test loads no scene of its own.
    auto* w = d.Engine().LongLived().CreateObject("Watcher")->AddComponent<Watcher>();
    d.Step();
    d.TapAt({10, 10});
    EXPECT_EQ(w->presses, 1);
    EXPECT_EQ(d.Backend().LastRenderList().items.back().color, Color::Red()) << "the layer draws last";

    cover.covering = true;
    d.Step();
    // Taken after one covered frame, so the change to covered is already over when the counts are
    // compared.
    int updates = w->updates;
    float time = Time::TimeSinceStart();
    double real = Time::RealtimeSinceStartup();
    d.TapAt({10, 10});
    d.Step(5);
    EXPECT_TRUE(d.Engine().GameCovered());
    EXPECT_EQ(w->updates, updates);
    // Game time must not move at all, hence the exact comparison, while real time runs on.
    EXPECT_EQ(Time::TimeSinceStart(), time);
    EXPECT_GT(Time::RealtimeSinceStartup(), real);
    EXPECT_GE(cover.eventsSeen, 2);

    cover.covering = false;
    d.Step(2);
    EXPECT_GT(w->updates, updates);
    EXPECT_EQ(w->presses, 1) << "taps on the cover never reach the scene";
    // One pair for each change, however many frames the cover stayed on.
    EXPECT_EQ(w->hooks, (std::vector<std::string>{"paused", "unfocused", "resumed", "focused"}));
    // The layer is a local declared after the driver and so is destroyed first; it has to be
    // removed before the test ends.
    d.Engine().RemoveScreenLayer(&cover);
    int frames = cover.framesSeen;
    d.Step();
    EXPECT_EQ(cover.framesSeen, frames);
}
