// Remembers what the last drawn frame showed, so that a frame drawing the
// same again can be skipped. Labels are kept by value: the engine hands the
// backend pointers to live labels, whose text may change after they were drawn.
#pragma once

#include <string>
#include <vector>

#include "engine/RenderList.h"

namespace backend {

class FrameSnapshot {
public:
    /// True when `list` draws exactly what the remembered frame drew.
    bool Same(const engine::RenderList& list) const;
    void Remember(const engine::RenderList& list);
    /// The remembered frame (its labels point at the live labels).
    engine::RenderList& List() { return last; }

private:
    struct Label {
        std::string text, font;
        float fontSize, maxWidth, lineSpacing;
        engine::TextAlign align;
        engine::TextVerticalAlign verticalAlign;
        bool rightToLeft, richText, bold;
        engine::Color outlineColor;
        bool operator==(const Label&) const = default;
    };
    static Label Of(const engine::TextLabel& l);

    engine::RenderList last;
    std::vector<Label> labels;
};

}  // namespace backend
