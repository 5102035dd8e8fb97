// A frame is skipped only when it would draw the same pixels: any change of an
// item, the camera, the screen or a label's content makes it drawn.
#include "engine/render/FrameSnapshot.h"

#include <gtest/gtest.h>

#include <functional>

using namespace engine;
using engine::DrawItem;
using engine::RenderList;

namespace {

// Each case builds one of these small frames, has a snapshot remember its list, makes one change
// and asks whether the list is still the same. The text item points at the frame's own label, so a
// copied Frame would still draw the first one's label.
struct Frame {
    engine::TextLabel label;
    RenderList list;
    Frame() {
        label.text = "3";
        list.screenWidth = 540;
        list.screenHeight = 960;
        DrawItem sprite;
        sprite.texture = "pictures/star";
        sprite.size = {1, 1};
        list.items.push_back(sprite);
        DrawItem text;
        text.kind = DrawItem::Kind::Text;
        text.label = &label;
        list.items.push_back(text);
    }
};

}  // namespace

TEST(FrameSnapshot, OnlyAnUnchangedFrameIsTheSame) {
    struct Case {
        const char* what;
        std::function<void(Frame&)> change;
    } cases[] = {
        {"nothing", [](Frame&) {}},
        {"label text", [](Frame& f) { f.label.text = "2"; }},
        {"label outline", [](Frame& f) { f.label.outlineColor = engine::Color::Black(); }},
        {"label alignment", [](Frame& f) { f.label.align = engine::TextAlign::Left; }},
        {"sprite colour", [](Frame& f) { f.list.items[0].color.a = 0.5f; }},
        {"sprite position", [](Frame& f) { f.list.items[0].world.t.x = 0.01f; }},
        {"sprite picture", [](Frame& f) { f.list.items[0].texture = "pictures/heart"; }},
        {"fill amount", [](Frame& f) { f.list.items[0].fillAmount = 0.9f; }},
        {"item count", [](Frame& f) { f.list.items.pop_back(); }},
        {"camera", [](Frame& f) { f.list.view.t.y = 1; }},
        {"window size", [](Frame& f) { f.list.screenWidth = 541; }},
        {"background", [](Frame& f) { f.list.background = engine::Color::White(); }},
    };
    for (const Case& c : cases) {
        // A fresh frame and snapshot for each case, so that one change can't hide behind another.
        Frame f;
        FrameSnapshot shown;
        shown.Remember(f.list);
        // The label cases alter nothing in the list itself, only the text behind the item's
        // pointer. The snapshot must therefore have kept the label's content, as comparing
        // pointers would find no change.
        c.change(f);
        // The row's name decides the expected answer: renaming "nothing" would make its case fail.
        EXPECT_EQ(shown.Same(f.list), std::string(c.what) == "nothing") << c.what;
    }
}

TEST(FrameSnapshot, NothingShownYetIsNeverTheSame) {
    Frame f;
    FrameSnapshot shown;
    EXPECT_FALSE(shown.Same(f.list));
}
