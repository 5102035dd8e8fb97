#include "localization/LocalizationObjectController.h"

#include "engine/platform/Log.h"
#include "engine/scene/GameObject.h"
#include "localization/LocalizationManager.h"
#include "localization/TextFixing.h"

namespace localization {

void LocalizationObjectController::Awake() {
    _textMeshProUGUI = GetGameObject()->GetComponent<engine::TextLabel>();
}

void LocalizationObjectController::OnEnable() {
    subscription = LocalizationManager::LocalizeUITexts().Subscribe([this] { LocalizeText(); });
    LocalizeText();
}

void LocalizationObjectController::OnDisable() {
    LocalizationManager::LocalizeUITexts().Unsubscribe(subscription);
    subscription = 0;
}

void LocalizationObjectController::LocalizeText() {
    LaguageEnums language = LocalizationManager::deviceLanguageLocalization();
    if (language == lastTextLocalizationLanguage)
        return;
    LocalizationManager* manager = LocalizationManager::instance;
    if (!manager || !_textMeshProUGUI) {
        engine::Log::Warning("Service text on '" + GetGameObject()->Name() + "' has no " +
                             (manager ? "label" : "localization manager") + "; it keeps its text");
        return;
    }
    bool arabic = language == LaguageEnums::ar;
    // Labels draw glyphs as they come, left to right: Arabic is joined and put
    // into visual order first, and the right-to-left flag then fills wrapped
    // lines from the sentence's start.
    std::string text = manager->ReturnLocalizedText(indexInXml);
    _textMeshProUGUI->text = arabic ? ShapeArabic(text) : std::move(text);
    _textMeshProUGUI->font = manager->ReturnAppropriateFont();
    _textMeshProUGUI->rightToLeft = arabic;
    lastTextLocalizationLanguage = language;
}

}  // namespace localization
