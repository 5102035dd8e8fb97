/*
 * Reworks the loader's labels for Arabic and leaves them alone in any other language.
 */
#include "game/duel/DuelTexts.h"

#include "localization/GameTextLoader.h"
#include "localization/LocalizationKeys.h"

namespace duel {

void DuelTexts::Start() {
    if (!loader || localization::StoredLanguage(localization::kDefaultLanguage) != localization::kArabic)
        return;
    loader->SrediArapski();
    // The scene builder's LabelOf yields null for an object it cannot find.
    for (engine::TextLabel* label : loader->Tekstovi)
        if (label)
            label->rightToLeft = true;
}

}  // namespace duel
