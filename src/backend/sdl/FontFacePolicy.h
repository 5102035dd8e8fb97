// Which face draws a character, the same on the desktop and in the browser:
// the family a label asks for, when it has the character; else the first of
// the preferred families (one per script, in order) that has it; else whatever
// the platform's own fallback finds; else the first installed family's regular
// face, so a missing glyph shows as a box and the rest of the text still draws.
// The platforms differ only in where faces come from (fontconfig, the page's
// font list) and how a face is asked for a character: FaceSource.
#pragma once

#include <string>
#include <vector>

namespace backend {

struct FontFace;

/// A platform's faces, as the choice asks for them.
class FaceSource {
public:
    /// The face of `family` in the weight asked for (or the one the platform lends); null when missing.
    virtual const FontFace* Family(const std::string& family, bool bold) = 0;
    /// Whether `face` has a glyph of its own for `cp`.
    virtual bool Covers(const FontFace* face, char32_t cp) = 0;
    /// A face outside the preferred families that has `cp`; null when none has.
    virtual const FontFace* Fallback(char32_t cp) = 0;

protected:
    ~FaceSource() = default;
};

/// The face to draw `cp` with; null only when no family of `preferred` is installed and no
/// fallback has the character.
const FontFace* ChooseFace(FaceSource& source, const std::vector<std::string>& preferred, char32_t cp,
                           bool bold, const std::string& familyHint);

}  // namespace backend
