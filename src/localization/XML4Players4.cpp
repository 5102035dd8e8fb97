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
    // The table name the game stores for Arabic and the older code alike: left
    // as loaded, Arabic would show as loose letters on these labels.
    if (name == kLegacyArabicCode || name == kArabic) {
        SrediArapski();
        for (engine::TextLabel* label : Tekstovi)
            if (label)
                label->rightToLeft = true;
    }
}

}  // namespace localization
