// The scene "Consent": the neutral age screen, the loading indicator shown
// while the consent module is asked, the consent controller (which then
// survives) and the Quillmark hand-over.
#pragma once

#include "ads/sdk/ConsentModule.h"
#include "engine/scene/Scene.h"
#include "game/shared/SceneNames.h"

namespace consent {

/// Build index of the scene the consent flow opens when it ends (the loader).
inline constexpr int kSceneToLoadIndex = shared::Scenes::kLoaderIndex;

/// Builds the scene; `consentModule` is the AdMob SDK's (null: only the watchdog answers).
void BuildConsentScene(engine::Scene& scene, ads::sdk::ConsentModule* consentModule);

}  // namespace consent
