// Frame comparison for skipping still frames.
#include "engine/render/FrameSnapshot.h"

#include <algorithm>
#include <utility>

namespace engine {

namespace {

// Compares exactly, without a tolerance, so the slightest camera or item movement counts as a
// change.
bool SameMatrix(const Matrix& a, const Matrix& b) {
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            if (a.m[i][j] != b.m[i][j])
                return false;
    return a.t == b.t;
}

// For labels this compares only the pointers; SameAt compares what the labels say.
bool SameItem(const DrawItem& a, const DrawItem& b) {
    return a.kind == b.kind && SameMatrix(a.world, b.world) && a.color == b.color && a.texture == b.texture &&
           a.shape == b.shape && a.size == b.size && a.cornerRadius == b.cornerRadius &&
           a.ringWidth == b.ringWidth && a.fillAmount == b.fillAmount && a.fillMethod == b.fillMethod &&
           a.flipX == b.flipX && a.flipY == b.flipY && a.label == b.label;
}

}  // namespace

FrameSnapshot::Label FrameSnapshot::Of(const TextLabel& l) {
    return {l.text,          l.font,        l.fontSize, l.maxWidth, l.lineSpacing, l.align,
            l.verticalAlign, l.rightToLeft, l.richText, l.bold,     l.outlineColor};
}

bool FrameSnapshot::Same(const RenderList& now) const {
    // The sizes must match too, since SamePrefix stops at the shorter list: 3 items that equal the
    // first 3 of a remembered 5 would otherwise pass as the same frame.
    return Remembered(now) && now.items.size() == last.items.size() && SamePrefix(now) == now.items.size();
}

bool FrameSnapshot::Remembered(const RenderList& now) const {
    return remembered && now.background == last.background && SameMatrix(now.view, last.view) &&
           now.worldPerPixel == last.worldPerPixel && now.screenWidth == last.screenWidth &&
           now.screenHeight == last.screenHeight;
}

// Checks j against the remembered list but not i against the new one, so the caller must keep i in
// range.
bool FrameSnapshot::SameAt(const RenderList& now, std::size_t i, std::size_t j) const {
    const DrawItem& a = now.items[i];
    if (j >= last.items.size() || !SameItem(a, last.items[j]))
        return false;
    // The same pointer may lead to a label whose text or style has changed since, so its present
    // values are compared with the copy taken by Remember.
    return !a.label || (labelOf[j] >= 0 && Of(*a.label) == labels[static_cast<std::size_t>(labelOf[j])]);
}

std::size_t FrameSnapshot::SamePrefix(const RenderList& now) const {
    if (!Remembered(now))
        return 0;
    std::size_t n = std::min(now.items.size(), last.items.size());
    for (std::size_t i = 0; i < n; ++i)
        if (!SameAt(now, i, i))
            return i;
    return n;
}

std::size_t FrameSnapshot::SameSuffix(const RenderList& now, std::size_t prefix) const {
    if (!Remembered(now))
        return 0;
    std::size_t n = now.items.size(), m = last.items.size();
    // Keeps the suffix from counting items already in the prefix: with 5 items now, 4 before and a
    // prefix of 3, at most 1 is left. Capping the prefix at both sizes keeps the unsigned
    // subtraction from wrapping.
    std::size_t most = std::min(n, m) - std::min({prefix, n, m});
    std::size_t k = 0;
    while (k < most && SameAt(now, n - 1 - k, m - 1 - k))
        ++k;
    return k;
}

void FrameSnapshot::Remember(const RenderList& list) {
    // Copies the list so that the caller keeps its own, then hands the copy to the moving
    // overload.
    Remember(RenderList(list));
}

void FrameSnapshot::Remember(RenderList&& list) {
    remembered = true;
    last = std::move(list);
    labels.clear();
    labelOf.assign(last.items.size(), -1);
    for (std::size_t i = 0; i < last.items.size(); ++i) {
        if (last.items[i].label) {
            // The index is taken before the push, so it names the entry about to be added: sprite,
            // label, sprite, label gives -1, 0, -1, 1.
            labelOf[i] = static_cast<int>(labels.size());
            labels.push_back(Of(*last.items[i].label));
        }
    }
}

}  // namespace engine
