// Which items a frame shows from the picture of still items, and which it
// leaves out: an opaque rectangle hides what lies wholly under it, still items
// join the picture once they are worth it, and whatever lies over something
// that moves is drawn after the picture, in its order.
#include <gtest/gtest.h>

#include <string>

#include "backend/headless/HeadlessDriver.h"
#include "engine/render/Camera.h"
#include "engine/render/Rendering.h"
#include "engine/scene/Scene.h"

using namespace engine;

namespace {

// A 10 x 10 unit window (100 pixels a unit): a full-window picture, a card over
// it, a ball that moves over the card's left half, a label over the ball's path
// and one far from it.
void Build(Scene& s) {
    auto cam = s.CreateObject("Camera");
    cam->GetTransform().SetLocalPosition({0, 0, -10});
    cam->AddComponent<Camera>()->orthographicSize = 5;
    auto sprite = [&](const char* name, Vector2 size, int order, const char* texture) {
        auto* o = s.CreateObject(name);
        auto* r = o->AddComponent<SpriteRenderer>();
        r->size = size;
        r->texture = texture;
        r->shape = SpriteShape::RoundedRectangle;
        r->sorting.sortingOrder = order;
        return o;
    };
    sprite("Background", {10, 10}, 0, "pictures/background_sky");
    sprite("Card", {8, 8}, 1, "");
    sprite("Ball", {1, 1}, 2, "")->GetTransform().SetLocalPosition({-3, 0, 0});
    for (auto [name, x] : {std::pair{"Near", -2.0f}, std::pair{"Far", 2.0f}}) {
        auto* o = s.CreateObject(name);
        o->GetTransform().SetLocalPosition({x, 0, 0});
        auto* t = o->AddComponent<TextLabel>();
        t->text = "7";
        t->fontSize = 1;
        t->sorting.sortingOrder = 3;
    }
}

struct StillPictureTest : ::testing::Test {
    backend::HeadlessDriver driver{{.width = 1000, .height = 1000, .registerScenes = [](Engine& e) {
                                        e.RegisterScene("Still", 0, Build);
                                    }}};
    void SetUp() override {
        driver.Backend().KeepRenderList(true);
        driver.LoadScene("Still");
    }
    /// Whether the object's item is in the last frame, and shown from the picture.
    bool InPicture(const std::string& name) { return Item(name) && Item(name)->inPicture; }
    const DrawItem* Item(const std::string& name) {
        GameObject* o = driver.Find(name);
        for (const DrawItem& item : driver.Backend().LastRenderList().items) {
            bool same = item.label ? item.label->GetGameObject() == o
                                   : item.world.t == o->GetTransform().World().t &&
                                         item.size == o->GetComponent<SpriteRenderer>()->size;
            if (same)
                return &item;
        }
        return nullptr;
    }
    void MoveBall(int frames) {
        Transform& ball = driver.Find("Ball")->GetTransform();
        for (int i = 0; i < frames; ++i) {
            ball.SetLocalPosition({-3, (i % 2) * 0.25f, 0});
            driver.Step();
        }
    }
};

TEST_F(StillPictureTest, StillItemsJoinThePictureWhatLiesOverAMovingOneStaysOut) {
    const RenderListBuilder& drawing = driver.Engine().Drawing();
    EXPECT_FALSE(driver.Backend().LastRenderList().usesPicture) << "nothing has been still for long yet";
    MoveBall(120);
    EXPECT_TRUE(driver.Backend().LastRenderList().usesPicture);
    EXPECT_TRUE(InPicture("Background"));
    EXPECT_TRUE(InPicture("Card"));
    EXPECT_FALSE(InPicture("Ball"));
    EXPECT_FALSE(InPicture("Near")) << "it lies over the moving ball, so it is drawn after it";
    EXPECT_TRUE(InPicture("Far"));
    // The picture (one window) and the ball and the label drawn over it.
    EXPECT_LT(drawing.DrawnScreens(), 1.1);
    EXPECT_GT(drawing.DrawnScreens(), 1.0);
    // Once the picture is drawn it is kept while only the ball moves.
    int redraws = 0;
    for (int i = 0; i < 60; ++i) {
        MoveBall(1);
        redraws += drawing.PictureRedrawn() ? 1 : 0;
    }
    EXPECT_EQ(redraws, 0);
    // A change under the picture's items makes it drawn again.
    driver.Find("Card")->GetComponent<SpriteRenderer>()->color = Color::Red();
    driver.Step();
    EXPECT_FALSE(InPicture("Card"));
}

TEST_F(StillPictureTest, AnOpaqueRectangleHidesWhatLiesWhollyUnderIt) {
    auto* card = driver.Find("Card")->GetComponent<SpriteRenderer>();
    card->shape = SpriteShape::Rectangle;
    card->sorting.sortingOrder = 5;  // over the ball and the labels too
    driver.Step();
    EXPECT_EQ(Item("Ball"), nullptr);
    EXPECT_EQ(Item("Near"), nullptr);
    EXPECT_NE(Item("Background"), nullptr) << "it reaches out beyond the card";
    EXPECT_EQ(driver.Engine().Drawing().HiddenItems(), 3);
    // A translucent rectangle hides nothing.
    card->color.a = 0.9f;
    driver.Step();
    EXPECT_NE(Item("Ball"), nullptr);
    EXPECT_EQ(driver.Engine().Drawing().HiddenItems(), 0);
}

}  // namespace
