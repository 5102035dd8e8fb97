// The device language of the service texts. A value's name is its ISO 639-1
// code and the file name of its table in "GdprLocalizations".
#pragma once

#include <array>
#include <string>
#include <string_view>

namespace localization {

enum class LaguageEnums {
    NotDefined,
    en,
    ar,
    ja,
    ko,
    sr,
    zh,
    da,
    de,
    es,
    fr,
    pt,
    it,
    ru,
    tr,
    vi,
    nb,
    sv,
    nl,
    // The languages the game texts have beyond the first eighteen, after them so
    // that every earlier value keeps its number.
    pl,
    cs,
    hr,
    hu,
    sk,
    hi,
    ro,
    bg,
    el,
    fi,
    ms
};

inline constexpr int kLaguageCount = 30;

inline constexpr std::array<const char*, kLaguageCount> kLaguageNames = {
    "NotDefined", "en", "ar", "ja", "ko", "sr", "zh", "da", "de", "es", "fr", "pt", "it", "ru", "tr",
    "vi",         "nb", "sv", "nl", "pl", "cs", "hr", "hu", "sk", "hi", "ro", "bg", "el", "fi", "ms"};

inline const char* NameOf(LaguageEnums value) {
    auto i = static_cast<int>(value);
    return i >= 0 && i < kLaguageCount ? kLaguageNames[i] : "NotDefined";
}

/// The value whose name equals `code` exactly, or `en` when none does.
inline LaguageEnums LaguageFromCode(std::string_view code) {
    for (int i = 0; i < kLaguageCount; ++i)
        if (code == kLaguageNames[i])
            return static_cast<LaguageEnums>(i);
    return LaguageEnums::en;
}

}  // namespace localization
