// Names the localisation code shares with the scenes that use it: the stored
// language key, the default language, the two table folders and the language
// names the loaders test for.
#pragma once

namespace localization {

/// Preference key of the game-text language (a table name such as "Engleski").
inline constexpr const char* kLanguageKey = "jezik";
inline constexpr const char* kDefaultLanguage = "Engleski";
inline constexpr const char* kGameTablesFolder = "Lokalizacija";
inline constexpr const char* kServiceTablesFolder = "GdprLocalizations";

inline constexpr const char* kArabic = "Arapski";
inline constexpr const char* kLegacyArabicCode = "local_ar";
inline constexpr const char* kJapanese = "Japanski";
inline constexpr const char* kKorean = "Koreanski";
inline constexpr const char* kChinese = "Kineski";
inline constexpr const char* kThai = "Tajlandski";
inline constexpr const char* kGreek = "Grcki";
inline constexpr const char* kRussian = "Ruski";
inline constexpr const char* kVietnamese = "Vijetnamski";

// Font family hints; the front end picks an installed face that covers the text.
inline constexpr const char* kFontUniversal = "Noto Sans";
inline constexpr const char* kFontArabic = "Noto Sans Arabic";
inline constexpr const char* kFontCjkJapanese = "Noto Sans CJK JP";
inline constexpr const char* kFontCjkKorean = "Noto Sans CJK KR";
inline constexpr const char* kFontCjkChinese = "Noto Sans CJK SC";
inline constexpr const char* kFontThai = "Noto Sans Thai";
inline constexpr const char* kFontWideLatin = "DejaVu Sans";

}  // namespace localization
