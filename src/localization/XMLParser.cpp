#include "localization/XMLParser.h"

#include "engine/platform/Log.h"
#include "engine/storage/PreferenceStore.h"
#include "localization/GameTextLoader.h"
#include "localization/LocalizationKeys.h"
#include "localization/TextTable.h"

namespace localization {

void XMLParser::OnEnable() {
    PromeniText(StoredLanguage(kDefaultLanguage));
}

void XMLParser::PromeniText(const std::string& tableName) {
    // A name that could step out of the tables folder is not kept.
    if (IsPlainTableName(tableName))
        engine::PlayerPrefs::SetString(kLanguageKey, tableName);
    if (WantsSpecialFont(tableName))
        SetFonts(Tekstovi, specialFont, specialMaterial);
    else
        SetFonts(Tekstovi, normalFont, normalMaterial);

    auto table = TextTable::LoadGame(tableName);
    if (!table)
        return;
    engine::Log::Info(tableName);
    aset = table->Source();
    ApplyEntries(*table, tableName, Tekstovi, kEntryOfLabel);

    SrediSveSemKine();
    bool arabic = tableName == kArabic;
    if (arabic)
        SrediArapski();
    // Shaped text is in visual order; the flag makes a label that wraps keep the
    // sentence's start on its top line, as the other loaders' Arabic labels do.
    for (engine::TextLabel* label : Tekstovi)
        if (label)
            label->rightToLeft = arabic;
}

}  // namespace localization
