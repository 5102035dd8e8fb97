// The opening side of the font library, the same wherever the faces come
// from (fontconfig on the desktop, the page's data file in the browser): each
// face file is read once, every size of it opened from those bytes once, and
// the warm-up and the record of what the first frame drew.
#include <SDL_ttf.h>
#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include "backend/sdl/FontLibrary.h"
#include "backend/sdl/RichText.h"
#include "engine/platform/Log.h"

namespace backend {

/// A face file's bytes, mapped once (the large CJK collections are read only where used).
class FaceFile {
public:
    explicit FaceFile(const std::string& path) {
        int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
        if (fd < 0)
            return;
        struct stat st {};
        if (::fstat(fd, &st) == 0 && st.st_size > 0) {
            void* p = ::mmap(nullptr, static_cast<std::size_t>(st.st_size), PROT_READ, MAP_PRIVATE, fd, 0);
            if (p != MAP_FAILED) {
                data = p;
                size = static_cast<std::size_t>(st.st_size);
            }
        }
        ::close(fd);
    }
    ~FaceFile() {
        if (data)
            ::munmap(data, size);
    }
    FaceFile(const FaceFile&) = delete;
    FaceFile& operator=(const FaceFile&) = delete;
    /// A stream over the bytes for one font, which frees the stream when it closes.
    SDL_RWops* Stream() const { return data ? SDL_RWFromConstMem(data, static_cast<int>(size)) : nullptr; }

private:
    void* data = nullptr;
    std::size_t size = 0;
};

namespace {
constexpr std::size_t kMaxSeen = FontRecordLimits::kMaxSample;
}  // namespace

/// Tells HarfBuzz the script of scripts that need shaping (Devanagari conjuncts, Thai marks);
/// Arabic arrives already shaped, so it is left alone.
void SetScript(TTF_Font* font, const std::u32string& text) {
    const char* script = "Zzzz";
    for (char32_t c : text) {
        if (c >= 0x0900 && c <= 0x097F) {
            script = "Deva";
            break;
        }
        if (c >= 0x0E00 && c <= 0x0E7F) {
            script = "Thai";
            break;
        }
    }
    TTF_SetFontScriptName(font, script);
}

void OpenedFont::Note(const std::u32string& text) {
    if (!recording || !recording->load(std::memory_order_relaxed))
        return;
    for (char32_t c : text)
        if (seen.size() < kMaxSeen && seen.find(c) == std::u32string::npos)
            seen.push_back(c);
}

int OpenedFont::Width(const std::u32string& text) {
    if (!font || text.empty())
        return 0;
    std::string utf8 = EncodeUtf8(text);
    std::lock_guard hold(lock);
    Note(text);
    SetScript(font, text);
    int w = 0, h = 0;
    TTF_SizeUTF8(font, utf8.c_str(), &w, &h);
    return w;
}

SDL_Surface* OpenedFont::Render(const std::u32string& text) {
    if (!font || text.empty())
        return nullptr;
    std::string utf8 = EncodeUtf8(text);
    std::lock_guard hold(lock);
    Note(text);
    SetScript(font, text);
    return TTF_RenderUTF8_Blended(font, utf8.c_str(), SDL_Color{255, 255, 255, 255});
}

bool OpenedFont::Provides(char32_t cp) {
    std::lock_guard hold(lock);
    return font && TTF_GlyphIsProvided32(font, cp);
}

OpenedFont* FontLibrary::Open(const FontFace* face, int pointSize, int style, int outline) {
    if (!face)
        return nullptr;
    OpenedFont* f = nullptr;
    {
        std::lock_guard lock(mutex);
        auto& slot = open[std::make_tuple(face, pointSize, style, outline)];
        if (!slot) {
            slot = std::make_unique<OpenedFont>();
            slot->recording = &recording;
        }
        f = slot.get();
        f->asked = f->asked || recording;
    }
    // Opened outside the table's lock: a thread that needs another font goes on meanwhile,
    // one that needs this one waits here.
    std::call_once(f->opened, [&] { OpenNow(*f, face, pointSize, style, outline); });
    return f->font ? f : nullptr;
}

void FontLibrary::OpenNow(OpenedFont& f, const FontFace* face, int pointSize, int style, int outline) {
    // FreeType's faces must not be created from two threads at once.
    std::lock_guard lock(freetypeLock);
    if (!face->bytes)
        face->bytes = std::make_shared<FaceFile>(face->file);
    SDL_RWops* stream = face->bytes->Stream();
    TTF_Font* font = stream ? TTF_OpenFontIndexRW(stream, 1, pointSize, face->index) : nullptr;
    if (!font) {
        engine::Log::Warning("Font " + face->file + " could not be opened: " +
                             (stream ? TTF_GetError() : "the file cannot be read"));
        return;
    }
    TTF_SetFontStyle(font, style);
    TTF_SetFontOutline(font, outline);
    TTF_SetFontHinting(font, TTF_HINTING_LIGHT);
    f.font = font;
    f.ascent = TTF_FontAscent(font);
    f.descent = TTF_FontDescent(font);
}

float FontLibrary::LineHeightPerPoint() {
    std::call_once(lineHeightOnce, [this] {
        lineHeightPerPoint = 1.2f;
        if (OpenedFont* f = Open(FaceFor(U'A', false, ""), 100, TTF_STYLE_NORMAL, 0)) {
            std::lock_guard hold(f->lock);
            lineHeightPerPoint = static_cast<float>(TTF_FontHeight(f->font)) / 100.0f;
        }
    });
    return lineHeightPerPoint;
}

void FontLibrary::WarmUp(const std::vector<FontUse>& record) {
    LineHeightPerPoint();
    FaceFor(U'A', true, "");
    for (const FontUse& use : record) {
        const FontFace* face = nullptr;
        {
            std::lock_guard lock(mutex);
            face = ready ? Family(use.family, use.bold) : nullptr;
        }
        // Drawing the characters loads their glyphs and the script's shaping tables.
        if (OpenedFont* f = Open(face, use.pointSize, use.style, use.outline))
            SDL_FreeSurface(f->Render(use.sample));
    }
}

std::vector<FontUse> FontLibrary::StopRecording() {
    recording = false;
    std::vector<FontUse> uses;
    std::lock_guard lock(mutex);
    for (auto& [key, f] : open) {
        auto [face, pointSize, style, outline] = key;
        std::lock_guard hold(f->lock);
        if (f->font && (f->asked || !f->seen.empty()))
            uses.push_back({face->family, face->bold, pointSize, style, outline, f->seen});
        f->asked = false;
        f->seen.clear();
        f->seen.shrink_to_fit();
    }
    return uses;
}

}  // namespace backend
