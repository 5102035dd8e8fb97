// Widths of text as the SDL front end draws it: each code point in the face
// the font library picks for it, runs of one face measured together (so
// HarfBuzz shapes them as drawn), at the point size a label of a given line
// height on screen gets. For checks that the game's labels fit their boxes in
// every language, without a window.
//
// Usage:
//     backend::TextMeasure measure;
//     int px = measure.Width("Spielen", "Noto Sans", true, 40);  // a 40-pixel line
#pragma once

#include <memory>
#include <string>

namespace backend {

class FontLibrary;

class TextMeasure {
public:
    /// Starts the font engine when nothing has yet.
    TextMeasure();
    ~TextMeasure();
    TextMeasure(const TextMeasure&) = delete;
    TextMeasure& operator=(const TextMeasure&) = delete;

    /// Pixels one line of `utf8` (no tags, no line breaks) takes at `linePixels` line height.
    int Width(const std::string& utf8, const std::string& familyHint, bool bold, float linePixels);
    /// The point size a line of `linePixels` is drawn at.
    int PointSize(float linePixels);

    struct Face {
        std::string file;
        int index = 0;
    };
    /// The face file the first character of `utf8` is drawn from (empty when no font is installed).
    Face FaceOf(const std::string& utf8, const std::string& familyHint, bool bold);

private:
    std::unique_ptr<FontLibrary> fonts;
};

}  // namespace backend
