// A group anchored to the safe area keeps its corner and shrinks to fit when
// the window becomes narrower; one that says where it stands on a landscape
// screen goes there, grown to its room, and comes back when the screen turns.
#include <gtest/gtest.h>

#include "backend/headless/HeadlessDriver.h"
#include "common/AnchorToSafeArea.h"
#include "common/SceneKit.h"

namespace {

TEST(AnchorToSafeArea, AnchoredGroupFollowsTheWindowAndFitsIt) {
    backend::HeadlessDriver d({.width = 1080, .height = 1920, .registerScenes = [](engine::Engine& e) {
                                   e.RegisterScene("Kit", 0, [](engine::Scene& s) {
                                       kit::MainCamera(s, 9.6f, engine::Color::Black());
                                       auto* bar = kit::Object(s, nullptr, "Bar", {0, 0, 2});
                                       auto* a = bar->AddComponent<kit::AnchorToSafeArea>();
                                       a->anchor = {0, 1};
                                       a->offset = {5.4f, -1};
                                       a->fitSize = {10.8f, 2};
                                   });
                               }});
    ASSERT_TRUE(d.LoadScene("Kit"));
    auto& t = d.Find("Bar")->GetTransform();
    EXPECT_NEAR(t.LocalPosition().x, 0, 1e-4f);
    EXPECT_NEAR(t.LocalPosition().y, 8.6f, 1e-4f);
    EXPECT_NEAR(t.LocalPosition().z, 2, 1e-6f);
    EXPECT_NEAR(t.LocalScale().x, 1, 1e-6f);

    // A 9:21 phone: narrower, so the bar shrinks and stays against the top-left corner.
    d.Backend().Resize(540, 1260);
    d.Step();
    float scale = (9.6f * 540 / 1260 * 2) / 10.8f;
    EXPECT_NEAR(t.LocalScale().x, scale, 1e-4f);
    EXPECT_NEAR(t.LocalPosition().x, -9.6f * 540 / 1260 + 5.4f * scale, 1e-4f);
    EXPECT_NEAR(t.LocalPosition().y, 9.6f - scale, 1e-4f);
}

TEST(AnchorToSafeArea, ALandscapeScreenPlacesTheGroupInItsPartOfTheWholeWidth) {
    backend::HeadlessDriver d(
        {.width = 1080, .height = 1920, .registerScenes = [](engine::Engine& e) {
             e.RegisterScene("Kit", 0, [](engine::Scene& s) {
                 kit::MainCamera(s, 9.6f, engine::Color::Black());
                 kit::AnchorToSafeArea::Landscape rightHalf{{{0.5f, 0}, {1, 1}}, {0.5f, 0.5f}, {0, 1}, 1.5f};
                 kit::Anchor(kit::Object(s, nullptr, "Buttons"), {0.5f, 0.5f}, {0, -2}, {10, 8}, 0,
                             rightHalf);
             });
         }});
    ASSERT_TRUE(d.LoadScene("Kit"));
    auto& t = d.Find("Buttons")->GetTransform();
    EXPECT_NEAR(t.LocalPosition().x, 0, 1e-4f);
    EXPECT_NEAR(t.LocalPosition().y, -2, 1e-4f);
    EXPECT_NEAR(t.LocalScale().x, 1, 1e-6f);

    // 16:9 landscape: the world is 34.13 wide; the right half (17.07 x 19.2) holds the group
    // at 1.5 times, its centre a scaled unit above the half's middle.
    d.Backend().Resize(1920, 1080);
    d.Step();
    float halfWidth = 9.6f * 1920 / 1080;
    EXPECT_NEAR(t.LocalScale().x, 1.5f, 1e-4f);
    EXPECT_NEAR(t.LocalPosition().x, halfWidth / 2, 1e-3f);
    EXPECT_NEAR(t.LocalPosition().y, 1.5f, 1e-4f);

    // A 4:3 screen: the right half (12.8 wide) lets the group grow only to 1.28.
    d.Backend().Resize(1440, 1080);
    d.Step();
    EXPECT_NEAR(t.LocalScale().x, 1.28f, 1e-4f);
    EXPECT_NEAR(t.LocalPosition().x, 6.4f, 1e-3f);

    d.Backend().Resize(1080, 1920);
    d.Step();
    EXPECT_NEAR(t.LocalPosition().x, 0, 1e-4f);
    EXPECT_NEAR(t.LocalPosition().y, -2, 1e-4f);
    EXPECT_NEAR(t.LocalScale().x, 1, 1e-6f);
}

}  // namespace
