// Game texts of a scene built from rich-text labels, each with its own entry
// number: the entry screen and options dialog use it. The font comes from the
// stored language by exact name.
//
// Usage (scene builder):
//     auto* loc = sceneRoot->AddComponent<localization::LocalizeMainScene>();
//     loc->localizationTexts.push_back({playButtonObject, 25});
// It runs LocalizeAll when its scene starts; call LocalizeAll again after a
// language change. Every TextLabel on a listed object gets the text and font.
#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "localization/LocalizationKeys.h"

namespace localization {

struct LocalizationPair {
    engine::GameObject* textToLocalize = nullptr;
    int indexInXML = 0;
};

class LocalizeMainScene : public engine::Component {
public:
    std::vector<LocalizationPair> localizationTexts;
    std::string aset;
    std::string universalFont = kFontUniversal;
    std::string arabicFont = kFontArabic;
    std::string koreanFont = kFontCjkKorean;
    std::string japanFont = kFontCjkJapanese;
    std::string thaiFont = kFontThai;
    std::string chineseFont = kFontCjkChinese;
    std::string arialFont = kFontWideLatin;

    void Start() override { LocalizeAll(); }
    void LocalizeAll();
    /// Font for the stored language, by exact name.
    const std::string& ReturnAppropriateFont() const;
};

}  // namespace localization
