// The drawing order: sorting layer, order in layer, far to near, and for
// ties the order the components were enabled in; kept from frame to frame
// and sorted again only when something changed it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "backend/headless/HeadlessDriver.h"
#include "engine/render/Camera.h"
#include "engine/render/Rendering.h"
#include "engine/scene/Scene.h"

using namespace engine;

namespace {
// Four sprites that tie in every sorting rule are drawn through a headless driver, then changed
// step by step. The fixture has the backend keep its last render list, and Drawn turns that list
// into a string of names to compare with the expected order.
void Build(Scene& s) {
    auto cam = s.CreateObject("Camera");
    cam->GetTransform().SetLocalPosition({0, 0, -10});
    cam->AddComponent<Camera>();
    for (const char* name : {"A", "B", "C", "D"}) {
        auto* sprite = s.CreateObject(name)->AddComponent<SpriteRenderer>();
        sprite->shape = SpriteShape::Rectangle;
    }
}

struct DrawOrder : ::testing::Test {
    backend::HeadlessDriver driver{{.registerScenes = [](Engine& e) { e.RegisterScene("Order", 0, Build); }}};
    void SetUp() override {
        driver.Backend().KeepRenderList(true);
        driver.LoadScene("Order");
    }
    // The object must exist, as the result of Find is used unchecked.
    SpriteRenderer* Sprite(const std::string& name) {
        return driver.Find(name)->GetComponent<SpriteRenderer>();
    }
    /// The drawn sprites, back to front, by their object's name.
    std::string Drawn() {
        std::string out;
        // An item is matched to its object by x alone, so no two sprites may share an x: both
        // names would be added for each of their items. E is missing until a later case makes it,
        // hence the null check.
        for (const DrawItem& item : driver.Backend().LastRenderList().items)
            for (const char* name : {"A", "B", "C", "D", "E"})
                if (auto* o = driver.Find(name); o && item.world.t.x == o->GetTransform().Position().x)
                    out += name;
        return out;
    }
};
}  // namespace

TEST_F(DrawOrder, FollowsEveryChangeAndSortsOnlyThen) {
    // Apart on x, so that each item tells which sprite it is.
    float x = 0;
    for (const char* name : {"A", "B", "C", "D"})
        driver.Find(name)->GetTransform().SetLocalPosition({x++, 0, 0});
    driver.Step();
    EXPECT_EQ(Drawn(), "ABCD") << "ties keep the order the sprites were enabled in";

    // Read after the first sorted frame, so that only sorts made by the unchanged frames would
    // show.
    long sorts = driver.Engine().Drawing().Sorts();
    driver.Step(5);
    EXPECT_EQ(driver.Engine().Drawing().Sorts(), sorts) << "still frames are not sorted again";

    struct Case {
        const char* what;
        std::function<void()> change;
        const char* expected;
    };
    // The cases build on each other and must stay in this order. A's order 2 moves it last, BCDA;
    // C's layer 1 then puts it after A, BDAC, although its order is only 0.
    std::vector<Case> cases = {
        {"a higher order in layer draws later", [&] { Sprite("A")->sorting.sortingOrder = 2; }, "BCDA"},
        {"a higher layer beats any order", [&] { Sprite("C")->sorting.sortingLayer = 1; }, "BDAC"},
        {"nearer draws later within one order",
         [&] {
             // The camera is at z -10, so B is now 9 away and D still 10. B is drawn after D, but
             // both stay before A with its higher order.
             driver.Find("B")->GetTransform().SetLocalPosition({1, 0, -1});
         },
         "DBAC"},
        {"back to a tie: the enabling order again, not last frame's",
         [&] {
             // Everything ties again. A stable sort starting from last frame's DBAC would leave it
             // as it was, so ABCD shows that the enabling order decides.
             Sprite("A")->sorting.sortingOrder = 0;
             Sprite("C")->sorting.sortingLayer = 0;
             driver.Find("B")->GetTransform().SetLocalPosition({1, 0, 0});
         },
         "ABCD"},
        {"a disabled sprite leaves, an enabled one joins at the end of its ties",
         [&] {
             Sprite("B")->SetEnabled(false);
             auto* e = driver.Engine().ActiveScene().CreateObject("E");
             // The next free x, after 0 to 3, so that Drawn can tell E from the rest.
             e->GetTransform().SetLocalPosition({4, 0, 0});
             e->AddComponent<SpriteRenderer>()->shape = SpriteShape::Rectangle;
         },
         "ACDE"},
        {"enabled again, it joins after the newer one", [&] { Sprite("B")->SetEnabled(true); }, "ACDEB"},
    };
    for (const Case& c : cases) {
        c.change();
        driver.Step();
        EXPECT_EQ(Drawn(), c.expected) << c.what;
    }
}
