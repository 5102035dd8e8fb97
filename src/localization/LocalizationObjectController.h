// Puts one service text on the label of its own object: entry `indexInXml`
// of the manager's table, in the device language's font; Arabic is shaped
// into visual order and marked right to left. It refreshes on LocalizeUITexts
// only when the language changed.
//
// Usage (scene builder): object->AddComponent<LocalizationObjectController>()->indexInXml = 7;
#pragma once

#include "engine/render/Rendering.h"
#include "engine/scene/Component.h"
#include "localization/LaguageEnums.h"

namespace localization {

class LocalizationObjectController : public engine::Component {
public:
    LaguageEnums lastTextLocalizationLanguage = LaguageEnums::NotDefined;
    int indexInXml = 0;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void LocalizeText();

private:
    engine::TextLabel* _textMeshProUGUI = nullptr;
    int subscription = 0;
};

}  // namespace localization
