// Finds a font face for every code point through fontconfig and keeps the
// opened SDL2_ttf fonts. Faces come from a list of preferred families (one per
// script) and, for anything they miss, from fontconfig's sorted fallbacks;
// each face's character set is checked so a run is never drawn as boxes.
// Text may be laid out on several threads at once: face lookups share one
// lock, and each thread draws with its own opened fonts (a "slot"), since an
// SDL2_ttf font is not safe to use from two threads.
#pragma once

#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <tuple>
#include <vector>

struct _TTF_Font;
typedef struct _TTF_Font TTF_Font;
struct _FcCharSet;
typedef struct _FcCharSet FcCharSet;

namespace backend {

struct FontFace {
    std::string file;
    int index = 0;
    std::string family;
    FcCharSet* charset = nullptr;
    bool bold = false;  // the file itself is a bold face
};

class FontLibrary {
public:
    FontLibrary();
    ~FontLibrary();
    FontLibrary(const FontLibrary&) = delete;
    FontLibrary& operator=(const FontLibrary&) = delete;

    /// The face to draw `cp` with (null only when no font at all is installed).
    const FontFace* FaceFor(char32_t cp, bool bold, const std::string& familyHint);
    /// An opened font; `style` is a TTF_STYLE_* mask, `outline` in pixels. Only the thread
    /// that owns `slot` may use it.
    TTF_Font* Open(const FontFace* face, int pointSize, int style, int outline, int slot = 0);
    /// Line height in pixels of the main face at one point (for sizing text).
    float LineHeightPerPoint();
    /// Looks up and opens the faces almost every text needs, ahead of the first label.
    void WarmUp();

private:
    const FontFace* LockedFaceFor(char32_t cp, bool bold, const std::string& familyHint);
    TTF_Font* LockedOpen(const FontFace* face, int pointSize, int style, int outline, int slot);
    const FontFace* Family(const std::string& family, bool bold);
    const FontFace* Fallback(char32_t cp);
    const FontFace* Intern(FontFace face);

    std::mutex mutex;
    bool ready = false;
    std::vector<std::unique_ptr<FontFace>> faces;
    std::map<std::pair<std::string, bool>, const FontFace*> families;  // null: not installed
    std::map<char32_t, const FontFace*> fallbackByChar;
    std::map<std::tuple<const FontFace*, int, int, int, int>, TTF_Font*> open;
    float lineHeightPerPoint = 0;
    bool reportedMissing = false;
};

}  // namespace backend
