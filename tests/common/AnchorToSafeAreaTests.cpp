// A group anchored to the safe area keeps its corner and shrinks to fit when
// the window becomes narrower.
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

}  // namespace
