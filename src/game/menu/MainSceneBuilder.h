// Builds "MainScene": the entry dialog and the options dialog of the math duel.
#pragma once

#include <functional>

#include "engine/scene/Scene.h"

namespace menu {

/// What the entry screen asks the consent and remote-configuration services
/// (empty answers: no form, no button).
struct ConsentHooks {
    std::function<bool()> isFormAvailable;
    std::function<bool()> revokeConsentSettingsRequired;
    std::function<void()> loadConsentFormFromSettings;
};

void BuildMainScene(engine::Scene& scene);
void BuildMainScene(engine::Scene& scene, const ConsentHooks& consent);

}  // namespace menu
