// Font faces in the browser build, which has no fontconfig: the page's data
// file carries the fonts the game draws with, subset to the characters its
// texts use, under /fonts, listed in /fonts/fonts.json in the order the game
// prefers them ([{"family", "file", "bold", "index"}, ...]). A face covers a
// code point when its font has a glyph for it; a family without a bold file
// lends its regular face, which the text renderer then emboldens. Opening
// the faces is the same as on the desktop (FontOpening.cpp).
#include <SDL_ttf.h>

#include <algorithm>

#include "backend/sdl/FontLibrary.h"
#include "engine/platform/Log.h"
#include "engine/storage/BoundedInput.h"

namespace backend {

namespace {

constexpr const char* kFontFolder = "/fonts/";
constexpr const char* kManifest = "/fonts/fonts.json";
constexpr std::size_t kMaxManifestBytes = 64 * 1024;
constexpr int kProbeSize = 16;

struct Entry {
    std::string family;
    std::string file;
    bool bold = false;
    int index = 0;
};

/// The manifest's faces; an entry of another shape is left out with one log line.
std::vector<Entry> ReadManifest() {
    std::vector<Entry> entries;
    std::string text, error;
    if (engine::ReadFileBounded(kManifest, kMaxManifestBytes, text, error) != engine::ReadStatus::Ok) {
        engine::Log::Warning(std::string("The font list ") + kManifest + " cannot be read (" + error +
                             "); text is not drawn");
        return entries;
    }
    auto doc = engine::ParseBoundedJson(text, error, {kMaxManifestBytes, 4});
    if (!doc || !doc->is_array()) {
        engine::Log::Warning(std::string("The font list ") + kManifest +
                             " is not a list of fonts; text is not drawn");
        return entries;
    }
    int skipped = 0;
    // Fields of another type count as missing (a value of the wrong type would throw).
    auto field = [](const nlohmann::json& e, const char* key) -> const nlohmann::json* {
        auto it = e.find(key);
        return it == e.end() ? nullptr : &*it;
    };
    for (const auto& e : *doc) {
        const nlohmann::json* fileField = e.is_object() ? field(e, "file") : nullptr;
        const nlohmann::json* familyField = e.is_object() ? field(e, "family") : nullptr;
        std::string file = fileField && fileField->is_string() ? fileField->get<std::string>() : "";
        bool plain =
            !file.empty() && file.find('/') == std::string::npos && file.find("..") == std::string::npos;
        if (!plain || !familyField || !familyField->is_string()) {
            ++skipped;
            continue;
        }
        const nlohmann::json* indexField = field(e, "index");
        const nlohmann::json* boldField = field(e, "bold");
        int index = indexField && indexField->is_number_integer() && indexField->get<std::int64_t>() > 0 &&
                            indexField->get<std::int64_t>() < 256
                        ? static_cast<int>(indexField->get<std::int64_t>())
                        : 0;
        bool bold = boldField && boldField->is_boolean() && boldField->get<bool>();
        entries.push_back({familyField->get<std::string>(), kFontFolder + file, bold, index});
    }
    if (skipped > 0)
        engine::Log::Warning("The font list " + std::string(kManifest) + " has " + std::to_string(skipped) +
                             " entries that name no font file; left out");
    return entries;
}

const std::vector<Entry>& Manifest() {
    static const std::vector<Entry> entries = ReadManifest();
    return entries;
}

/// A small opening of each face, kept to ask which characters it has.
std::map<const FontFace*, TTF_Font*>& Probes() {
    static std::map<const FontFace*, TTF_Font*> probes;
    return probes;
}

bool ProbeCovers(const FontFace* face, char32_t cp) {
    if (!face)
        return false;
    auto [it, added] = Probes().try_emplace(face, nullptr);
    if (added)
        it->second = TTF_OpenFontIndex(face->file.c_str(), kProbeSize, face->index);
    return it->second && TTF_GlyphIsProvided32(it->second, cp);
}

}  // namespace

FontLibrary::FontLibrary() {
    ready = !Manifest().empty();
}

FontLibrary::~FontLibrary() {
    CloseOpened();
    for (auto& [face, font] : Probes())
        if (font)
            TTF_CloseFont(font);
    Probes().clear();
}

const FontFace* FontLibrary::Family(const std::string& family, bool bold) {
    auto key = std::make_pair(family, bold);
    auto it = families.find(key);
    if (it != families.end())
        return it->second;
    const FontFace* result = nullptr;
    for (const Entry& e : Manifest())
        if (e.family == family && e.bold == bold)
            result = Intern({e.file, e.index, e.family, {}, e.bold});
    if (!result && bold)
        result = Family(family, false);
    families[key] = result;
    return result;
}

// The page's fonts are fixed, so there are no choices to remember.
void FontLibrary::RememberChoicesIn(const std::string&) {}
void FontLibrary::SaveChoices() {}

const FontFace* FontLibrary::Fallback(char32_t cp) {
    auto it = fallbackByChar.find(cp);
    if (it != fallbackByChar.end())
        return it->second;
    const FontFace* result = nullptr;
    for (const Entry& e : Manifest()) {
        if (e.bold)
            continue;
        const FontFace* f = Family(e.family, false);
        if (ProbeCovers(f, cp)) {
            result = f;
            break;
        }
    }
    fallbackByChar[cp] = result;
    return result;
}

const char* FontLibrary::FontsPlace() {
    return "in the page's fonts";
}

const std::vector<std::string>& FontLibrary::PreferredFamilies() {
    // The manifest's order, each family once.
    static const std::vector<std::string> families = [] {
        std::vector<std::string> out;
        for (const Entry& e : Manifest())
            if (std::find(out.begin(), out.end(), e.family) == out.end())
                out.push_back(e.family);
        return out;
    }();
    return families;
}

bool FontLibrary::Covers(const FontFace* face, char32_t cp) {
    return ProbeCovers(face, cp);
}

}  // namespace backend
