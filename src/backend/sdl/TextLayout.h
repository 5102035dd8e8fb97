// Where the characters of a label go, decided without drawing anything: its
// styled spans cut into words, spaces and line breaks made of runs of one face
// and style; words wrapped greedily to the label's width (scripts written
// without spaces break between characters, but never before a closing mark or
// after an opening one; a word wider than the line is cut, never before a
// combining mark); right-to-left text, whose code points already arrive in
// display order, filling each line from its visual end; the spaces a wrap
// leaves dropped, a paragraph's leading ones kept; each line's height from its
// largest run, its offset from the alignment. The fonts are asked only for
// faces and widths, through TextMeasurer, so the layout can be checked with
// made-up fonts.
#pragma once

#include <string>
#include <vector>

#include "backend/sdl/RichText.h"
#include "engine/render/Rendering.h"

namespace backend {

struct FontFace;

/// A run of text in one face, synthetic style, colour and size.
struct TextRun {
    std::u32string text;
    const FontFace* face = nullptr;
    bool bold = false;    // drawn emboldened: bold was asked and the face is not bold itself
    bool italic = false;  // drawn slanted
    engine::Color color;
    float scale = 1;  // of the label's line height
    int point = 1;    // the font size it is drawn at
    int width = 0;    // pixels
};

/// What the layout asks of the fonts.
class TextMeasurer {
public:
    /// The face that draws `cp`; null when there is none.
    virtual const FontFace* FaceFor(char32_t cp, bool bold) = 0;
    /// Width in pixels of the run's text on one line (0 when it cannot be drawn).
    virtual int Width(const TextRun& run) = 0;

protected:
    ~TextMeasurer() = default;
};

struct TextLayoutOptions {
    int linePixels = 1;            // height of one line of the label's own size
    float lineHeightPerPoint = 1;  // the main face's line height at one point
    float fontSize = 1;            // the label's size in its own units
    float maxWidth = 0;            // in the label's units; 0: one line per paragraph
    bool rightToLeft = false;
    engine::TextAlign align = engine::TextAlign::Center;
    float lineSpacing = 1;
    engine::Color color;  // of spans without a colour of their own
};

struct TextLine {
    std::vector<TextRun> runs;  // in drawing order, left to right
    int width = 0;
    float scale = 1;  // the largest run's, which sets the line's height
    float top = 0;    // pixels from the top of the block
    int x = 0;        // pixels from the left of the block, from the alignment
};

struct TextBlock {
    std::vector<TextLine> lines;  // a text without characters still has one, empty
    int width = 0;
    float height = 0;
    float pixelsPerUnit = 1;  // pixels per unit of the label
};

TextBlock LayOutText(const std::vector<TextSpan>& spans, const TextLayoutOptions& options,
                     TextMeasurer& measurer);

}  // namespace backend
