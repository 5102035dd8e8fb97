// Splits a label's text into styled spans: <b>, <i>, <color=#rrggbb> and
// <size=n> (n in the label's units, or a percentage) when rich text is on.
// Unknown or broken tags stay as plain text, so nothing a translator types is
// lost. Also decodes UTF-8 for the text layout.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/math/Math.h"

namespace backend {

struct TextSpan {
    std::u32string text;
    bool bold = false;
    bool italic = false;
    std::optional<engine::Color> color;  // none: the label's colour
    float sizeScale = 1;                 // relative to the label's font size
};

std::vector<TextSpan> ParseRichText(const std::string& utf8, bool rich, bool bold, float fontSize);

/// Code points of UTF-8 text; malformed bytes become U+FFFD.
std::u32string DecodeUtf8(const std::string& utf8);
std::string EncodeUtf8(const std::u32string& text);

}  // namespace backend
