// The start-up loader: one second after its scene starts it decides whether to
// fill its two progress bars (about two seconds) and then offer a continue
// button, or to step aside at once; it runs at most once per process. The
// continue button asks the ad orchestration for the entry interstitial.
// When the loader's object is switched off, "MainScene" opens.
//
// Usage (scene builder): set HudCamera, buttonObject (named with
// "ContinueButton" and a collider), chickensObjects, fillImage1/2, and hand it
// the start-up values and the click sound.
#pragma once

#include <functional>
#include <string>

#include "engine/render/Camera.h"
#include "engine/render/Rendering.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"

namespace ads::loader {

/// What the loader reads from the start-up configuration and the ad orchestration.
struct LoaderStartValues {
    /// Ads may show on start (true unless the menu turned it off).
    std::function<bool()> showAdsOnStart;
    /// The very first session also runs the loader (false unless remote configuration says so).
    std::function<bool()> showEntryAdsFirstSession;
    /// The menus' regular click sound.
    std::function<void()> playClickSound;
};

class FakeLoader : public engine::Component {
public:
    engine::Camera* HudCamera = nullptr;
    std::string rez2dKamera;
    engine::GameObject* buttonObject = nullptr;
    engine::GameObject* chickensObjects = nullptr;
    static bool firstTime;
    engine::Image* fillImage1 = nullptr;
    engine::Image* fillImage2 = nullptr;
    std::string pom;

    LoaderStartValues startValues;

    void Start() override;
    void Update() override;
    void OnDisable() override;

private:
    void StartCheck();
    void StepAside();
    engine::Routine Loading();
    void ContinueTapped();
    bool mainSceneRequested = false;
};

}  // namespace ads::loader
