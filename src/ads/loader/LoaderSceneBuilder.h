// The scene "Loader": two progress bars (one for each end of the screen, as
// the players sit), a loading animation of the four operation signs and the
// continue button. With the online check on, the loader waits behind it
// until the device is online.
#pragma once

#include "ads/loader/FakeLoader.h"
#include "engine/scene/Scene.h"

namespace ads::loader {

struct LoaderSceneInputs {
    LoaderStartValues startValues;
    /// Hold the loader until the device is online (the deployment setting "startup.onlineCheck").
    bool onlineCheck = false;
};

void BuildLoaderScene(engine::Scene& scene, const LoaderSceneInputs& inputs);

}  // namespace ads::loader
