// End-to-end check of the engine basics through the headless driver: a scene
// with a routine, a collider picked by a tap, a button and a queued load.
#include <gtest/gtest.h>

#include "backend/headless/HeadlessDriver.h"
#include "common/RaycastName.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/Canvas.h"
#include "engine/render/Rendering.h"
#include "engine/scene/Physics.h"
#include "engine/scene/Scene.h"
#include "engine/time/Time.h"

using namespace engine;

namespace {
// Drives a small scene through the headless driver and checks that time, picking, buttons and
// scene loading work together. A coroutine counts seconds into a label, a tap on a collider is
// noticed in a component's Update, and a tap on a button loads a second scene. The test takes
// these in order, since the load at the end removes the first scene's objects.
struct Tapper : Component {
    std::string lastBegan;
    int frames = 0;
    void Update() override {
        ++frames;
        for (const Touch& t : Input::Touches())
            if (t.phase == TouchPhase::Began)
                lastBegan = common::RaycastFunct(t.position);
    }
};

struct Counter : Component {
    TextLabel* label = nullptr;
    void Start() override { StartCoroutine(Count(), "Count"); }
    // The label is first used after a one-second wait, so it can be set after this component is
    // added. It reads 1, 2 and 3 after as many seconds, then the routine ends.
    Routine Count() {
        for (int i = 1; i <= 3; ++i) {
            co_await WaitForSeconds(1.0f);
            label->text = std::to_string(i);
        }
    }
};

void BuildTestScene(Scene& s) {
    auto cam = s.CreateObject("Main Camera");
    cam->GetTransform().SetLocalPosition({0, 0, -10});
    cam->AddComponent<Camera>()->orthographicSize = 9.6f;
    auto box = s.CreateObject("Box");
    box->GetTransform().SetLocalPosition({2, 3, 0});
    box->AddComponent<BoxCollider>()->size = {2, 2, 0.2f};
    auto tapper = s.CreateObject("Tapper")->AddComponent<Tapper>();
    (void)tapper;
    auto lbl = s.CreateObject("Label");
    auto counter = lbl->AddComponent<Counter>();
    counter->label = lbl->AddComponent<TextLabel>();
    counter->label->text = "0";
    auto btn = s.CreateObject("Go");
    btn->GetTransform().SetLocalPosition({-2, -3, 0});
    btn->AddComponent<SpriteRenderer>()->shape = SpriteShape::RoundedRectangle;
    btn->AddComponent<Button>()->AddListener([] { SceneManager::LoadScene("Other"); });
}
}  // namespace

TEST(EngineSmoke, SceneRoutineTapButtonAndLoad) {
    backend::HeadlessDriver d({.registerScenes = [](Engine& e) {
        e.RegisterScene("Test", 0, BuildTestScene);
        e.RegisterScene("Other", 1, [](Scene& s) { s.CreateObject("OtherThing"); });
    }});
    ASSERT_TRUE(d.LoadScene("Test"));
    EXPECT_EQ(d.Label("Label"), "0");
    d.Advance(1.0f);
    EXPECT_EQ(d.Label("Label"), "1");
    // Time adds up across calls: one second before and two here reach the routine's last count.
    d.Advance(2.0f);
    EXPECT_EQ(d.Label("Label"), "3");

    ASSERT_TRUE(d.Tap("Box"));
    // Looked up before the button is tapped, because that tap replaces the scene the tapper lives
    // in.
    auto tapper = d.Find("Tapper")->GetComponent<Tapper>();
    EXPECT_EQ(tapper->lastBegan, "Box");

    ASSERT_TRUE(d.Tap("Go"));
    EXPECT_EQ(d.CurrentScene(), "Other");
    EXPECT_NE(d.Find("OtherThing"), nullptr);
    // The load replaced the old scene rather than adding to it.
    EXPECT_EQ(d.Find("Box"), nullptr);
}
