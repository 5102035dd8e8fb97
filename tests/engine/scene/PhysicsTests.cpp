// Picking and overlap tests: nearest hit, inactive colliders, the ray length,
// turned boxes, and the name under a screen point.
#include <gtest/gtest.h>

#include "backend/headless/HeadlessDriver.h"
#include "common/RaycastName.h"
#include "engine/render/Camera.h"
#include "engine/scene/Physics.h"

using namespace engine;

namespace {
// Each test gets its own driver, whose single scene holds one camera at z = -10. The tests add
// colliders straight to that scene and then pick with NameAt or query Physics.
struct PhysicsFixture : ::testing::Test {
    backend::HeadlessDriver driver{{.registerScenes = [](Engine& e) {
        e.RegisterScene("P", 0, [](Scene& s) {
            auto cam = s.CreateObject("Camera");
            cam->GetTransform().SetLocalPosition({0, 0, -10});
            cam->AddComponent<Camera>()->orthographicSize = 10;
        });
    }}};
    // Set by SetUp and borrowed from the driver's engine. It holds while "P" stays loaded, and no
    // test here loads another scene.
    Scene* scene = nullptr;
    void SetUp() override {
        driver.LoadScene("P");
        scene = &driver.Engine().ActiveScene();
    }
    GameObject* Box(const std::string& name, Vector3 pos, Vector3 size, float turnZ = 0) {
        auto o = scene->CreateObject(name);
        o->GetTransform().SetLocalPosition(pos);
        o->GetTransform().SetLocalEulerAngles({0, 0, turnZ});
        o->AddComponent<BoxCollider>()->size = size;
        return o;
    }
    GameObject* Sphere(const std::string& name, Vector3 pos, float r) {
        auto o = scene->CreateObject(name);
        o->GetTransform().SetLocalPosition(pos);
        o->AddComponent<SphereCollider>()->radius = r;
        return o;
    }
    // Turns the world point into a screen point and picks there. The depth is dropped on the way,
    // so a test chooses only the x and y of the ray. A miss gives the empty string.
    std::string NameAt(Vector3 world) {
        auto p = Camera::Main()->WorldToScreenPoint(world);
        return common::RaycastFunct({p.x, p.y});
    }
};
}  // namespace

TEST_F(PhysicsFixture, TheNearestColliderAlongTheRayWins) {
    // Front faces lie at z = 4.5 for Far, -1 for Near and 1.5 for Middle. Near is created neither
    // first nor last, so creation order cannot give the right answer by luck.
    Box("Far", {0, 0, 5}, {2, 2, 1});
    Sphere("Near", {0, 0, 0}, 1);
    Box("Middle", {0, 0, 2}, {2, 2, 1});
    EXPECT_EQ(NameAt({0, 0, 0}), "Near");
    driver.Find("Near")->SetActive(false);
    EXPECT_EQ(NameAt({0, 0, 0}), "Middle");
    // Only the component is switched off here and the object stays active, unlike Near above.
    driver.Find("Middle")->GetComponent<BoxCollider>()->SetEnabled(false);
    EXPECT_EQ(NameAt({0, 0, 0}), "Far");
    EXPECT_EQ(NameAt({8, 8, 0}), "");
}

TEST_F(PhysicsFixture, ThePickRayStartsAtDepth471AndIsThirtyUnitsLong) {
    // The ray runs from z = -5.29 to z = 24.71.
    Box("TooFar", {0, 0, 25.5f}, {2, 2, 1});
    // The box's front face is at 25.5 - 0.5 = 25.0, past the end of the ray at 24.71.
    EXPECT_EQ(NameAt({0, 0, 0}), "");
    Box("JustInside", {0, 0, 24.0f}, {2, 2, 1});
    EXPECT_EQ(NameAt({0, 0, 0}), "JustInside");
    // This box spans z = -7.5 to -6.5, in front of the camera but behind the ray's start, so a ray
    // cast from the camera itself would hit it first.
    Box("BehindStart", {0, 0, -7}, {2, 2, 1});
    EXPECT_EQ(NameAt({0, 0, 0}), "JustInside");
}

TEST_F(PhysicsFixture, TurnedBoxesHitAndOverlapByTheirTurnedShape) {
    // A long thin box turned 45 degrees: its corner region along x is empty.
    Box("Bar", {0, 0, 0}, {8, 1, 1}, 45);
    EXPECT_EQ(NameAt({2, 2, 0}), "Bar");
    // In the bar's own axes this point is about (1.98, -1.98), outside its half height of 0.5. An
    // upright bounding box would reach x = 3.18 and wrongly count it as a hit.
    EXPECT_EQ(NameAt({2.8f, 0, 0}), "");

    struct Case {
        Vector3 center;
        float radius;
        bool overlaps;
    };
    // From (3, 0, 0) the bar's long side is 2.12 - 0.5 = 1.62 away, so radius 0.5 misses and 2.2
    // touches. From (0, 0, 3) its face is 2.5 away, between 2.4 and 2.6.
    for (const Case& c :
         {Case{{2, 2, 0}, 0.1f, true}, Case{{3, 0, 0}, 0.5f, false}, Case{{3, 0, 0}, 2.2f, true},
          Case{{0, 0, 3}, 2.4f, false}, Case{{0, 0, 3}, 2.6f, true}}) {
        EXPECT_EQ(Physics::CheckSphere(c.center, c.radius), c.overlaps)
            << c.center.x << "," << c.center.y << "," << c.center.z << " r=" << c.radius;
    }
}

TEST_F(PhysicsFixture, OverlapSphereListsEveryTouchedCollider) {
    Sphere("S1", {0, 0, 0}, 1);
    Sphere("S2", {3, 0, 0}, 1);
    Box("B", {-3, 0, 0}, {1, 1, 1});
    // S2 starts 2.0 from the centre and is touched. The near face of B is 2.5 away and is not.
    auto hits = Physics::OverlapSphere({0, 0, 0}, 2.2f);
    std::vector<std::string> names;
    for (auto* c : hits)
        names.push_back(c->GetGameObject()->Name());
    EXPECT_EQ(names, (std::vector<std::string>{"S1", "S2"}));
    driver.Find("S2")->SetActive(false);
    EXPECT_EQ(Physics::OverlapSphere({0, 0, 0}, 2.2f).size(), 1u);
}

TEST_F(PhysicsFixture, ScaledParentsScaleTheirCollidersChildren) {
    auto parent = scene->CreateObject("Parent");
    parent->GetTransform().SetLocalScale({3, 3, 1});
    parent->GetTransform().SetLocalPosition({4, 0, 0});
    auto child = scene->CreateObject("Child", parent);
    child->AddComponent<BoxCollider>()->size = {1, 1, 1};
    // The parent's scale makes the child 3 wide around x = 4, so its edge is at 5.5. Unscaled it
    // would end at 4.5 and this point would miss.
    EXPECT_EQ(NameAt({5.4f, 0, 0}), "Child");
    EXPECT_EQ(NameAt({5.6f, 0, 0}), "");
}
