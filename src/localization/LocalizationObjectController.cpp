#include "localization/LocalizationObjectController.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "localization/LocalizationManager.h"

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
    _textMeshProUGUI->text = manager->ReturnLocalizedText(indexInXml);
    _textMeshProUGUI->font = manager->ReturnAppropriateFont();
    _textMeshProUGUI->rightToLeft = language == LaguageEnums::ar;
    lastTextLocalizationLanguage = language;
}

}  // namespace localization
