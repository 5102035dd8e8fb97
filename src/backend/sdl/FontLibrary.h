// Finds a font face for every code point through fontconfig and keeps the
// opened SDL2_ttf fonts. Faces come from a list of preferred families (one per
// script) and, for anything they miss, from fontconfig's sorted fallbacks;
// each face's character set is checked so a run is never drawn as boxes.
// Each face file is read into memory once per process, and every size, style
// and outline of it is opened from those bytes, once, and shared by every
// thread that lays out text: a font is used under its own lock (neither
// SDL2_ttf nor FreeType lets two threads use one font at once), and FreeType's
// face creation, which touches the library all fonts share, under another.
// So the glyphs one thread loads are there for the next, and the warm-up
// beside the renderer's start opens and draws what the first frame needs once
// (FontRecord.h: what the previous run's first frame used). On the desktop the
// faces fontconfig chose are remembered in the data folder (FontChoices.h), so
// a warm start does not start fontconfig at all.
#pragma once

#include <atomic>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <tuple>
#include <vector>

#include "backend/sdl/FontChoices.h"
#include "backend/sdl/FontFacePolicy.h"
#include "backend/sdl/FontRecord.h"

struct _TTF_Font;
typedef struct _TTF_Font TTF_Font;
struct SDL_Surface;

namespace backend {

class FaceFile;

struct FontFace {
    std::string file;
    int index = 0;
    std::string family;
    CharacterRanges coverage;  // the characters it has (the desktop's; the browser asks the font)
    bool bold = false;         // the file itself is a bold face
    std::int64_t fileSize = 0, fileModifiedNs = 0;  // when it was chosen (desktop)
    mutable std::shared_ptr<FaceFile> bytes;        // mapped at the first opening of any size
};

/// One face opened at one size, style and outline; any thread may use it.
class OpenedFont {
public:
    /// Fixed at opening, so read without the lock.
    int Ascent() const { return ascent; }
    int Descent() const { return descent; }
    /// Width in pixels of `text` on one line (0 for nothing).
    int Width(const std::u32string& text);
    /// `text` drawn white on clear, for the caller to free; null when nothing was drawn.
    SDL_Surface* Render(const std::u32string& text);
    /// Whether the face has a glyph of its own for `cp`.
    bool Provides(char32_t cp);

private:
    friend class FontLibrary;
    void Note(const std::u32string& text);

    TTF_Font* font = nullptr;
    int ascent = 0, descent = 0;
    std::once_flag opened;
    std::mutex lock;
    const std::atomic<bool>* recording = nullptr;
    std::u32string seen;  // code points used while recording, in first-use order
    bool asked = false;   // opened while recording (guarded by the library's table lock)
};

class FontLibrary final : private FaceSource {
public:
    FontLibrary();
    ~FontLibrary();
    FontLibrary(const FontLibrary&) = delete;
    FontLibrary& operator=(const FontLibrary&) = delete;

    /// The face to draw `cp` with (null only when no font at all is installed).
    const FontFace* FaceFor(char32_t cp, bool bold, const std::string& familyHint);
    /// The font of `face` at a size; `style` is a TTF_STYLE_* mask, `outline` in pixels.
    /// Null when it cannot be opened. Lives as long as the library.
    OpenedFont* Open(const FontFace* face, int pointSize, int style, int outline);
    /// Line height in pixels of the main face at one point (for sizing text).
    float LineHeightPerPoint();
    /// Looks up and opens the faces almost every text needs, and those `record` lists with
    /// their characters drawn once, ahead of the first label.
    void WarmUp(const std::vector<FontUse>& record = {});
    /// Notes from now on which fonts draw which characters (the warm-up's own drawing is not noted).
    void StartRecording() { recording = true; }
    /// What was drawn since StartRecording: the record for the next run's warm-up. Recording stops.
    std::vector<FontUse> StopRecording();
    /// Takes the choices remembered at `path` (FontChoices.h) before the first lookup, and
    /// remembers there what is chosen from now on. Nothing in the browser.
    void RememberChoicesIn(const std::string& path);
    /// Writes the choices when a lookup added to them since they were read or last written.
    void SaveChoices();
    /// The faces known so far (file, index, size, modification time) and what decided the remembered
    /// ones (FontConfigStamp): right after RememberChoicesIn, what a start's labels will be drawn with.
    std::string Identity();
    /// Whether this library has asked fontconfig anything (a warm start does not).
    bool AskedFontconfig() const { return fontconfigTried; }

private:
    const FontFace* LockedFaceFor(char32_t cp, bool bold, const std::string& familyHint);
    /// The families tried for every character, in order (the platform's list).
    static const std::vector<std::string>& PreferredFamilies();
    /// Where the platform looks for faces, as the warning about none found says it.
    static const char* FontsPlace();
    const FontFace* Family(const std::string& family, bool bold) override;
    bool Covers(const FontFace* face, char32_t cp) override;
    const FontFace* Fallback(char32_t cp) override;
    /// The one record of a face (file and index), made the first time it is met.
    const FontFace* Intern(FontFace face);
    /// Closes every opened font (the destructor of each platform).
    void CloseOpened();
    bool StartFontconfig();
    void OpenNow(OpenedFont& f, const FontFace* face, int pointSize, int style, int outline);

    std::mutex mutex;         // the lookups and the table of opened fonts
    std::mutex freetypeLock;  // FreeType's face creation and release
    bool ready = false;
    std::atomic<bool> recording{false};
    std::vector<std::unique_ptr<FontFace>> faces;
    std::map<std::pair<std::string, bool>, const FontFace*> families;  // null: not installed
    std::map<char32_t, const FontFace*> fallbackByChar;
    std::map<std::tuple<const FontFace*, int, int, int>, std::unique_ptr<OpenedFont>> open;
    std::once_flag lineHeightOnce;
    float lineHeightPerPoint = 0;
    bool reportedMissing = false;
    bool fontconfigTried = false, fontconfigStarted = false;
    std::string choicesPath, choicesStamp;
    bool choicesChanged = false;
};

}  // namespace backend
