// Font faces through fontconfig, the desktop's lookup (FontOpening.cpp opens them).
#include "backend/sdl/FontLibrary.h"

#include <SDL_ttf.h>
#include <fontconfig/fontconfig.h>

#include "engine/platform/Log.h"

namespace backend {

namespace {

std::string PatternString(FcPattern* p, const char* key) {
    FcChar8* v = nullptr;
    return FcPatternGetString(p, key, 0, &v) == FcResultMatch && v ? reinterpret_cast<const char*>(v) : "";
}

}  // namespace

FontLibrary::FontLibrary() {
    ready = FcInit() == FcTrue;
    if (!ready)
        engine::Log::Warning("fontconfig could not start; text is not drawn");
}

FontLibrary::~FontLibrary() {
    for (auto& [key, f] : open)
        if (f->font)
            TTF_CloseFont(f->font);
    for (auto& f : faces)
        if (f->charset)
            FcCharSetDestroy(f->charset);
}

const FontFace* FontLibrary::Intern(FontFace face) {
    for (auto& f : faces) {
        if (f->file == face.file && f->index == face.index) {
            if (face.charset)
                FcCharSetDestroy(face.charset);
            return f.get();
        }
    }
    faces.push_back(std::make_unique<FontFace>(std::move(face)));
    return faces.back().get();
}

const FontFace* FontLibrary::Family(const std::string& family, bool bold) {
    auto key = std::make_pair(family, bold);
    auto it = families.find(key);
    if (it != families.end())
        return it->second;
    const FontFace* result = nullptr;
    FcPattern* pattern = FcPatternCreate();
    FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(family.c_str()));
    FcPatternAddInteger(pattern, FC_WEIGHT, bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
    FcPatternAddInteger(pattern, FC_SLANT, FC_SLANT_ROMAN);
    FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult res;
    FcPattern* match = FcFontMatch(nullptr, pattern, &res);
    if (match) {
        // fontconfig always answers with something; only take the family we asked for.
        std::string got = PatternString(match, FC_FAMILY);
        FcCharSet* cs = nullptr;
        int index = 0, weight = FC_WEIGHT_REGULAR;
        FcPatternGetInteger(match, FC_INDEX, 0, &index);
        FcPatternGetInteger(match, FC_WEIGHT, 0, &weight);
        if (got == family && FcPatternGetCharSet(match, FC_CHARSET, 0, &cs) == FcResultMatch) {
            result = Intern(
                {PatternString(match, FC_FILE), index, got, FcCharSetCopy(cs), weight >= FC_WEIGHT_BOLD});
        }
        FcPatternDestroy(match);
    }
    FcPatternDestroy(pattern);
    families[key] = result;
    return result;
}

const FontFace* FontLibrary::Fallback(char32_t cp) {
    auto it = fallbackByChar.find(cp);
    if (it != fallbackByChar.end())
        return it->second;
    const FontFace* result = nullptr;
    FcPattern* pattern = FcPatternCreate();
    FcCharSet* want = FcCharSetCreate();
    FcCharSetAddChar(want, cp);
    FcPatternAddCharSet(pattern, FC_CHARSET, want);
    FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>("sans-serif"));
    FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult res;
    FcPattern* match = FcFontMatch(nullptr, pattern, &res);
    if (match) {
        FcCharSet* cs = nullptr;
        int index = 0;
        FcPatternGetInteger(match, FC_INDEX, 0, &index);
        if (FcPatternGetCharSet(match, FC_CHARSET, 0, &cs) == FcResultMatch && FcCharSetHasChar(cs, cp))
            result = Intern({PatternString(match, FC_FILE), index, PatternString(match, FC_FAMILY),
                             FcCharSetCopy(cs), false});
        FcPatternDestroy(match);
    }
    FcCharSetDestroy(want);
    FcPatternDestroy(pattern);
    fallbackByChar[cp] = result;
    return result;
}

const char* FontLibrary::FontsPlace() {
    return "through fontconfig";
}

const std::vector<std::string>& FontLibrary::PreferredFamilies() {
    // Tried in order for every code point; the first whose characters cover it wins.
    // DejaVu Sans comes before Noto Sans Arabic because it has the Arabic
    // presentation forms that the localisation code produces.
    static const std::vector<std::string> families = {
        "Noto Sans",          "DejaVu Sans",          "Noto Sans Arabic",
        "Noto Sans Thai",     "Noto Sans Devanagari", "Noto Sans CJK JP",
        "Noto Sans CJK KR",   "Noto Sans CJK SC",     "Noto Sans Symbols",
        "Noto Sans Symbols2",
    };
    return families;
}

bool FontLibrary::Covers(const FontFace* face, char32_t cp) {
    return face && face->charset && FcCharSetHasChar(face->charset, cp);
}

}  // namespace backend
