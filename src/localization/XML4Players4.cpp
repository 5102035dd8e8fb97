#include "localization/XML4Players4.h"

#include "localization/GameTextLoader.h"
#include "localization/LocalizationKeys.h"
#include "localization/TextTable.h"

namespace localization {

void XML4Players4::Start() {
    std::string name = StoredLanguage("");
    auto table = TextTable::LoadGame(name);
    if (!table)
        return;
    aset = table->Source();
    ApplyEntries(*table, name, Tekstovi, kEntryOfLabel);
    if (name == kLegacyArabicCode)
        SrediArapski();
}

}  // namespace localization
