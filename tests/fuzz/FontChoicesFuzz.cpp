// The font choices a start reads back from the data folder.
// Links: faceoff_sdl
// Seeds: tests/fuzz/seeds/FontChoices
#include "backend/sdl/FontChoices.h"
#include "support/FuzzSupport.h"

// Parses arbitrary text as font choices and checks either the refusal or the result. A refusal
// must leave the choices at their defaults and give a reason. Accepted choices must keep their
// counts, paths and face indices within bounds, then survive being formatted and parsed again.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::Quiet();
    backend::FontChoices choices, again;
    std::string why;
    if (!backend::ParseFontChoices(fuzz::Text(data, size), choices, why)) {
        fuzz::Check(choices == backend::FontChoices{} && !why.empty(),
                    "refused choices give nothing and a reason");
        return 0;
    }
    using Limits = backend::FontChoiceLimits;
    fuzz::Check(choices.faces.size() <= Limits::kMaxFaces &&
                    choices.families.size() <= Limits::kMaxFamilies &&
                    choices.fallbacks.size() <= Limits::kMaxFallbacks,
                "read choices stay within their counts");
    for (const backend::RememberedFace& f : choices.faces)
        fuzz::Check(!f.file.empty() && f.file[0] == '/' && f.file.find("/../") == std::string::npos &&
                        f.coverage.Ranges().size() <= Limits::kMaxRanges,
                    "a remembered face is an absolute path with bounded ranges");
    // Families and fallbacks refer to faces by index, so a bad one would read outside the list.
    // With three faces, 0 to 2 and kNone pass, and 3 fails.
    auto inFaces = [&](int n) {
        return n == backend::FontChoices::kNone || (n >= 0 && n < static_cast<int>(choices.faces.size()));
    };
    for (const auto& [key, n] : choices.families)
        fuzz::Check(inFaces(n), "a family names a remembered face");
    for (const auto& [cp, n] : choices.fallbacks)
        fuzz::Check(inFaces(n) && cp <= 0x10FFFF, "a fallback is a code point and a remembered face");
    // The comparison runs only if the written text parses, so a refusal of the parser's own output
    // fails too.
    fuzz::Check(
        backend::ParseFontChoices(backend::FormatFontChoices(choices), again, why) && again == choices,
        "choices read back the same after writing");
    return 0;
}
