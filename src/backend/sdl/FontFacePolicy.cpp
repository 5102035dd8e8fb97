// The face choice both font libraries make (FontFacePolicy.h).
#include "backend/sdl/FontFacePolicy.h"

namespace backend {

const FontFace* ChooseFace(FaceSource& source, const std::vector<std::string>& preferred, char32_t cp,
                           bool bold, const std::string& familyHint) {
    auto covering = [&](const std::string& family) {
        const FontFace* f = source.Family(family, bold);
        return f && source.Covers(f, cp) ? f : nullptr;
    };
    if (!familyHint.empty())
        if (const FontFace* f = covering(familyHint))
            return f;
    for (const std::string& family : preferred)
        if (const FontFace* f = covering(family))
            return f;
    if (const FontFace* f = source.Fallback(cp))
        return f;
    // Nothing has the glyph: draw it with the main face (a box) rather than lose the text.
    for (const std::string& family : preferred)
        if (const FontFace* f = source.Family(family, false))
            return f;
    return nullptr;
}

}  // namespace backend
