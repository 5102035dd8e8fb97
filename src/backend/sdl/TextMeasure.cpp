/*
 * Measures a line of text without drawing it. Width cuts the decoded text into the longest
 * stretches that one face serves, opens that face at the size PointSize gives for the line height,
 * and adds up the stretches. It depends on SDL_ttf running, which the constructor sees to, and
 * returns 0 otherwise.
 */
#include "backend/sdl/TextMeasure.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>

#include "backend/sdl/FontLibrary.h"
#include "backend/sdl/RichText.h"
#include "engine/platform/Log.h"

namespace backend {

TextMeasure::TextMeasure() {
    if (!TTF_WasInit() && TTF_Init() != 0)
        engine::Log::Warning(std::string("SDL_ttf could not start; text measures 0: ") + TTF_GetError());
    fonts = std::make_unique<FontLibrary>();
    fonts->WarmUp();
}

// Defined here because the header only declares FontLibrary, and unique_ptr needs the full type to
// delete it.
TextMeasure::~TextMeasure() = default;

int TextMeasure::Width(const std::string& utf8, const std::string& familyHint, bool bold, float linePixels) {
    if (!TTF_WasInit())
        return 0;
    int point = PointSize(linePixels);
    std::u32string text = DecodeUtf8(utf8);
    int width = 0;
    std::size_t start = 0;
    while (start < text.size()) {
        const FontFace* face = fonts->FaceFor(text[start], bold, familyHint);
        std::size_t end = start + 1;
        while (end < text.size() && fonts->FaceFor(text[end], bold, familyHint) == face)
            ++end;
        // Bold is imitated only when it was asked for and the face is not bold itself, the same
        // rule LayOutText applies.
        int style = bold && face && !face->bold ? TTF_STYLE_BOLD : TTF_STYLE_NORMAL;
        if (OpenedFont* f = fonts->Open(face, point, style, 0))
            width += f->Width(text.substr(start, end - start));
        start = end;
    }
    return width;
}

int TextMeasure::PointSize(float linePixels) {
    return std::max(1, static_cast<int>(std::lround(linePixels / fonts->LineHeightPerPoint())));
}

TextMeasure::Face TextMeasure::FaceOf(const std::string& utf8, const std::string& familyHint, bool bold) {
    std::u32string text = DecodeUtf8(utf8);
    const FontFace* face = text.empty() ? nullptr : fonts->FaceFor(text[0], bold, familyHint);
    return face ? Face{face->file, face->index} : Face{};
}

}  // namespace backend
