// Remembers what the last frame showed, so that a frame drawing the same again
// can be skipped, and so that the part of a frame that stayed as it was (its
// first items) can be drawn from a cached picture. Labels are kept by value:
// the engine hands the backend pointers to live labels, whose text may change
// after they were drawn.
#pragma once

#include <string>
#include <vector>

#include "engine/render/RenderList.h"

namespace engine {

class FrameSnapshot {
public:
    /// True when `list` draws exactly what the remembered frame drew.
    bool Same(const RenderList& list) const;
    /// How many of `list`'s first items draw exactly what the remembered frame's first items drew
    /// (none when the camera, the screen or the background changed).
    std::size_t SamePrefix(const RenderList& list) const;
    /// How many of `list`'s last items draw exactly what the remembered frame's last items drew,
    /// leaving out the first `prefix` of either (none when the camera, the screen or the
    /// background changed). With SamePrefix it brackets what changed between two frames.
    std::size_t SameSuffix(const RenderList& list, std::size_t prefix) const;
    /// Whether `list`'s item `i` draws exactly what the remembered frame's item `j` drew.
    bool SameAt(const RenderList& list, std::size_t i, std::size_t j) const;
    void Remember(const RenderList& list);
    void Remember(RenderList&& list);
    /// Whether a frame was remembered, with the same camera, screen and background as `list`.
    bool Remembered(const RenderList& list) const;
    /// The remembered frame (its labels point at the live labels).
    RenderList& List() { return last; }
    const RenderList& List() const { return last; }

private:
    struct Label {
        std::string text, font;
        float fontSize, maxWidth, lineSpacing;
        TextAlign align;
        TextVerticalAlign verticalAlign;
        bool rightToLeft, richText, bold;
        Color outlineColor;
        bool operator==(const Label&) const = default;
    };
    static Label Of(const TextLabel& l);
    bool remembered = false;
    RenderList last;
    std::vector<Label> labels;
    std::vector<int> labelOf;  // each remembered item's place in `labels`, -1 for a sprite
};

}  // namespace engine
