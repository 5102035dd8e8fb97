// Draw order of text labels and the shaping-once component.
#include <gtest/gtest.h>

#include "backend/headless/HeadlessDriver.h"
#include "engine/render/Rendering.h"
#include "engine/scene/Scene.h"
#include "localization/Fix3dTextCS.h"
#include "localization/TextFixing.h"
#include "localization/TextLayer.h"

using namespace localization;

// Builds one scene with three labelled objects and checks what their companion components write
// into the labels: a layer id and order once the scene has loaded, the layer again after
// RefreshText, and shaped text on the third. The test finds the objects again by name, since the
// builder's pointers are local to its callback.
TEST(TextLayer, GivesTheLabelItsLayerAndOrderAtStartAndOnRefresh) {
    backend::HeadlessDriver d({.registerScenes = [](engine::Engine& e) {
        e.RegisterScene("Layers", 0, [](engine::Scene& s) {
            auto* a = s.CreateObject("A");
            a->AddComponent<engine::TextLabel>();
            auto* layer = a->AddComponent<TextLayer>();
            layer->NazivLayera = "UI";
            layer->sortingOrder = 7;
            auto* b = s.CreateObject("B");
            b->AddComponent<engine::TextLabel>();
            b->AddComponent<textLayers>()->sortingLayer = 4;  // stays in "Default"
            auto* c = s.CreateObject("C");
            c->AddComponent<engine::TextLabel>()->text = "x";
            auto* fix = c->AddComponent<Fix3dTextCS>();
            fix->text = "سلام 3";
        });
    }});
    ASSERT_TRUE(d.LoadScene("Layers"));
    auto* a = d.Find("A")->GetComponent<engine::TextLabel>();
    EXPECT_EQ(a->sorting.sortingLayer, SortingLayerId("UI"));
    EXPECT_EQ(a->sorting.sortingOrder, 7);
    auto* b = d.Find("B")->GetComponent<engine::TextLabel>();
    EXPECT_EQ(b->sorting.sortingLayer, 0);
    EXPECT_EQ(b->sorting.sortingOrder, 4);

    auto* layer = d.Find("A")->GetComponent<TextLayer>();
    // A name that is not a known layer puts the label back on layer 0, replacing the id set at
    // load.
    layer->NazivLayera = "Nowhere";
    layer->RefreshText();
    EXPECT_EQ(a->sorting.sortingLayer, 0);
    EXPECT_TRUE(d.Logs().Contains("Unknown sorting layer 'Nowhere'"));

    // The component's text replaces the label's own "x". The expected value comes from ShapeArabic
    // itself, so this checks the options and the hand-over, not the shaping.
    EXPECT_EQ(d.Label("C"), ShapeArabic("سلام 3", {.showTashkeel = true, .hinduDigits = true}));
}
