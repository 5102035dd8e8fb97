#include "game/duel/DuelTexts.h"

#include "localization/GameTextLoader.h"
#include "localization/LocalizationKeys.h"

namespace duel {

void DuelTekstovi::Start() {
    if (!glavna || localization::StoredLanguage(localization::kDefaultLanguage) != localization::kArabic)
        return;
    glavna->SrediArapski();
    for (engine::TextLabel* label : glavna->Tekstovi)
        if (label)
            label->rightToLeft = true;
}

}  // namespace duel
