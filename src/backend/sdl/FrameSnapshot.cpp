// Frame comparison for skipping still frames.
#include "backend/sdl/FrameSnapshot.h"

namespace backend {

namespace {

// Exact comparison without tolerance: the slightest movement counts as a change and gets drawn.
bool SameMatrix(const engine::Matrix& a, const engine::Matrix& b) {
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            if (a.m[i][j] != b.m[i][j])
                return false;
    return a.t == b.t;
}

// Compares labels by pointer only; Same checks their contents separately, because a label can
// change in place.
bool SameItem(const engine::DrawItem& a, const engine::DrawItem& b) {
    return a.kind == b.kind && SameMatrix(a.world, b.world) && a.color == b.color && a.texture == b.texture &&
           a.shape == b.shape && a.size == b.size && a.cornerRadius == b.cornerRadius &&
           a.ringWidth == b.ringWidth && a.fillAmount == b.fillAmount && a.fillMethod == b.fillMethod &&
           a.flipX == b.flipX && a.flipY == b.flipY && a.label == b.label;
}

}  // namespace

// The values are matched to Label's fields by position, so a new field must be added at the same
// place in both.
FrameSnapshot::Label FrameSnapshot::Of(const engine::TextLabel& l) {
    return {l.text,          l.font,        l.fontSize, l.maxWidth, l.lineSpacing, l.align,
            l.verticalAlign, l.rightToLeft, l.richText, l.bold,     l.outlineColor};
}

bool FrameSnapshot::Same(const engine::RenderList& now) const {
    if (now.items.size() != last.items.size() || !(now.background == last.background) ||
        !SameMatrix(now.view, last.view) || now.worldPerPixel != last.worldPerPixel ||
        now.screenWidth != last.screenWidth || now.screenHeight != last.screenHeight)
        return false;
    // Counts labelled items only, in the order Remember stored them: for shape, label, shape,
    // label the two copies are labels[0] and labels[1].
    std::size_t label = 0;
    for (std::size_t i = 0; i < now.items.size(); ++i) {
        if (!SameItem(now.items[i], last.items[i]))
            return false;
        if (now.items[i].label && (label >= labels.size() || !(Of(*now.items[i].label) == labels[label++])))
            return false;
    }
    return true;
}

// Copies label contents out while the pointers are live. Same later compares the remembered
// pointers but reads through the new list's only.
void FrameSnapshot::Remember(const engine::RenderList& list) {
    last = list;
    labels.clear();
    for (const engine::DrawItem& d : last.items)
        if (d.label)
            labels.push_back(Of(*d.label));
}

}  // namespace backend
