#include "localization/LocalizeMainScene.h"

#include "engine/platform/Log.h"
#include "engine/render/Rendering.h"
#include "localization/GameTextLoader.h"
#include "localization/TextFixing.h"
#include "localization/TextTable.h"

namespace localization {

void LocalizeMainScene::LocalizeAll() {
    std::string name = StoredLanguage(kDefaultLanguage);
    engine::Log::Info("localization is on " +
                      (IsPlainTableName(name) ? name : std::string("(not a table name)")));
    auto table = TextTable::LoadGame(name);
    if (!table)
        return;
    aset = table->Source();
    const std::string& font = ReturnAppropriateFont();
    // The menu's labels draw left to right, so Arabic entries are joined and put
    // into visual order here; unshaped they would show as loose letters backwards.
    bool arabic = name == kArabic;
    int firstMissing = -1;
    for (const LocalizationPair& pair : localizationTexts) {
        if (!pair.textToLocalize)
            continue;
        if (!table->Has(pair.indexInXML)) {
            if (firstMissing < 0 || pair.indexInXML < firstMissing)
                firstMissing = pair.indexInXML;
            continue;
        }
        // A label drawn on the canvas and one drawn in the world may sit on the same object.
        for (const auto& component : pair.textToLocalize->Components()) {
            if (auto* label = dynamic_cast<engine::TextLabel*>(component.get())) {
                label->text =
                    arabic ? ShapeArabic(table->Entry(pair.indexInXML)) : table->Entry(pair.indexInXML);
                label->font = font;
                // Shaped text is in visual order; the flag keeps a wrapped sentence's start on top.
                label->rightToLeft = arabic;
            }
        }
    }
    if (firstMissing >= 0)
        engine::Log::Warning("Text table '" + name + "' lacks entry " + std::to_string(firstMissing) +
                             "; those labels keep their texts");
}

const std::string& LocalizeMainScene::ReturnAppropriateFont() const {
    std::string name = StoredLanguage(kDefaultLanguage);
    if (name == kJapanese)
        return japanFont;
    if (name == kArabic)
        return arabicFont;
    if (name == kKorean)
        return koreanFont;
    if (name == kChinese)
        return chineseFont;
    if (name == kThai)
        return thaiFont;
    if (name == kGreek || name == kRussian || name == kVietnamese)
        return arialFont;
    return universalFont;
}

}  // namespace localization
