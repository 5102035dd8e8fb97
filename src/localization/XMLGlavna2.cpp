/*
 * Picks the fonts by the stored language name before loading its table, so a missing table changes
 * the fonts but leaves the labels' texts; Arabic shaping comes last because it works on the texts
 * ApplyEntries has set.
 */
#include "localization/XMLGlavna2.h"

#include "engine/platform/Log.h"
#include "localization/GameTextLoader.h"
#include "localization/LocalizationKeys.h"
#include "localization/TextTable.h"

namespace localization {

void XMLGlavna2::Start() {
    std::string name = StoredLanguage(kDefaultLanguage);
    if (WantsSpecialFont(name))
        SetFonts(Tekstovi, specialFont, specialMaterial);
    else
        SetFonts(Tekstovi, normalFont, normalMaterial);
    auto table = TextTable::LoadGame(name);
    if (!table)
        return;
    engine::Log::Info("naziv je " + name);
    aset = table->Source();
    ApplyEntries(*table, name, Tekstovi, kEntryOfLabel);
    if (name == kLegacyArabicCode)
        SrediArapski();
}

}  // namespace localization
