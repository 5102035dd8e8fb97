// Font faces through fontconfig, the desktop's lookup (FontOpening.cpp opens them).
// fontconfig starts at the first lookup the remembered choices (FontChoices.h)
// do not answer, so on a warm start it never starts.
#include "backend/sdl/FontLibrary.h"
#include "backend/sdl/RecordFields.h"

#include <SDL_ttf.h>
#include <fontconfig/fontconfig.h>

#include "engine/platform/Log.h"

namespace backend {

namespace {

std::string PatternString(FcPattern* p, const char* key) {
    FcChar8* v = nullptr;
    return FcPatternGetString(p, key, 0, &v) == FcResultMatch && v ? reinterpret_cast<const char*>(v) : "";
}

CharacterRanges Coverage(const FcCharSet* charset) {
    CharacterRanges ranges;
    FcChar32 map[FC_CHARSET_MAP_SIZE];
    FcChar32 next = 0;
    for (FcChar32 base = FcCharSetFirstPage(charset, map, &next); base != FC_CHARSET_DONE;
         base = FcCharSetNextPage(charset, map, &next))
        for (FcChar32 word = 0; word < FC_CHARSET_MAP_SIZE; ++word)
            for (FcChar32 bit = 0; bit < 32; ++bit)
                if (map[word] & (FcChar32{1} << bit))
                    ranges.Append(static_cast<char32_t>(base + word * 32 + bit));
    return ranges;
}

/// A face fontconfig chose, with the file's stamp as it is now.
FontFace Chosen(FcPattern* match, const FcCharSet* charset, bool bold) {
    FontFace face;
    face.file = PatternString(match, FC_FILE);
    FcPatternGetInteger(match, FC_INDEX, 0, &face.index);
    face.family = PatternString(match, FC_FAMILY);
    face.coverage = Coverage(charset);
    face.bold = bold;
    FileStamp(face.file, face.fileSize, face.fileModifiedNs);
    return face;
}

/// The face `memo` remembers for `key`, or else the one fontconfig matches for the
/// pattern `describe` fills in, as `take` judges the match (null: not what was asked
/// for). Either answer, a face or none, is remembered and marks the choices changed, so
/// the next run asks nothing; when fontconfig cannot `start`, nothing is remembered.
template <class Key, class Start, class Describe, class Take>
const FontFace* RememberedOrMatched(std::map<Key, const FontFace*>& memo, const Key& key, bool& changed,
                                    Start start, Describe describe, Take take) {
    auto it = memo.find(key);
    if (it != memo.end())
        return it->second;
    if (!start())
        return nullptr;
    changed = true;
    FcPattern* pattern = FcPatternCreate();
    describe(pattern);
    FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult res;
    const FontFace* result = nullptr;
    if (FcPattern* match = FcFontMatch(nullptr, pattern, &res)) {
        result = take(match);
        FcPatternDestroy(match);
    }
    FcPatternDestroy(pattern);
    memo[key] = result;
    return result;
}

}  // namespace

FontLibrary::FontLibrary() {
    ready = true;
}

FontLibrary::~FontLibrary() {
    CloseOpened();
}

bool FontLibrary::StartFontconfig() {
    if (!fontconfigTried) {
        fontconfigTried = true;
        fontconfigStarted = FcInit() == FcTrue;
        if (!fontconfigStarted)
            engine::Log::Warning("fontconfig could not start; text is not drawn");
    }
    return fontconfigStarted;
}

void FontLibrary::RememberChoicesIn(const std::string& path) {
    std::lock_guard lock(mutex);
    choicesPath = path;
    if (path.empty())
        return;
    choicesStamp = FontConfigStamp();
    FontChoices choices = LoadFontChoices(path, choicesStamp);
    std::vector<const FontFace*> byNumber;
    for (RememberedFace& f : choices.faces)
        byNumber.push_back(
            Intern({f.file, f.index, f.family, std::move(f.coverage), f.bold, f.size, f.modifiedNs}));
    auto face = [&](int number) { return number == FontChoices::kNone ? nullptr : byNumber[number]; };
    for (auto [key, number] : choices.families)
        families[key] = face(number);
    for (auto [cp, number] : choices.fallbacks)
        fallbackByChar[cp] = face(number);
}

void FontLibrary::SaveChoices() {
    std::lock_guard lock(mutex);
    if (!choicesChanged || choicesPath.empty())
        return;
    choicesChanged = false;
    FontChoices choices;
    choices.configStamp = choicesStamp;
    std::map<const FontFace*, int> numbers;
    for (const auto& f : faces) {
        numbers[f.get()] = static_cast<int>(choices.faces.size());
        choices.faces.push_back(
            {f->file, f->index, f->family, f->bold, f->fileSize, f->fileModifiedNs, f->coverage});
    }
    auto number = [&](const FontFace* f) { return f ? numbers.at(f) : FontChoices::kNone; };
    for (const auto& [key, f] : families)
        choices.families[key] = number(f);
    for (const auto& [cp, f] : fallbackByChar)
        if (choices.fallbacks.size() < FontChoiceLimits::kMaxFallbacks)
            choices.fallbacks[cp] = number(f);
    SaveFontChoices(choicesPath, choices);
}

const FontFace* FontLibrary::Family(const std::string& family, bool bold) {
    return RememberedOrMatched(
        families, std::make_pair(family, bold), choicesChanged, [this] { return StartFontconfig(); },
        [&](FcPattern* pattern) {
            FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(family.c_str()));
            FcPatternAddInteger(pattern, FC_WEIGHT, bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
            FcPatternAddInteger(pattern, FC_SLANT, FC_SLANT_ROMAN);
        },
        [&](FcPattern* match) -> const FontFace* {
            // fontconfig always answers with something; only take the family we asked for.
            FcCharSet* cs = nullptr;
            int weight = FC_WEIGHT_REGULAR;
            FcPatternGetInteger(match, FC_WEIGHT, 0, &weight);
            if (PatternString(match, FC_FAMILY) != family ||
                FcPatternGetCharSet(match, FC_CHARSET, 0, &cs) != FcResultMatch)
                return nullptr;
            return Intern(Chosen(match, cs, weight >= FC_WEIGHT_BOLD));
        });
}

const FontFace* FontLibrary::Fallback(char32_t cp) {
    return RememberedOrMatched(
        fallbackByChar, cp, choicesChanged, [this] { return StartFontconfig(); },
        [&](FcPattern* pattern) {
            // The pattern keeps its own reference to the character set.
            FcCharSet* want = FcCharSetCreate();
            FcCharSetAddChar(want, cp);
            FcPatternAddCharSet(pattern, FC_CHARSET, want);
            FcCharSetDestroy(want);
            FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>("sans-serif"));
        },
        [&](FcPattern* match) -> const FontFace* {
            FcCharSet* cs = nullptr;
            if (FcPatternGetCharSet(match, FC_CHARSET, 0, &cs) != FcResultMatch || !FcCharSetHasChar(cs, cp))
                return nullptr;
            return Intern(Chosen(match, cs, false));
        });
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
    return face && face->coverage.Covers(cp);
}

}  // namespace backend
