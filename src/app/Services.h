// The long-lived services of a run, set up once before the first scene.
#pragma once

#include "ads/sdk/ConsentModule.h"
#include "ads/sdk/SimulatedAdNetworks.h"
#include "engine/Engine.h"

namespace app {

/// Creates the long-lived service objects (they survive every scene change).
void StartServices(engine::Engine& engine);

/// The consent module of the run's AdMob SDK; null while the build has none
/// (then the consent scene's watchdog opens the game).
ads::sdk::ConsentModule* ConsentModule();

/// The run's simulated ad networks; null before the services start.
ads::sdk::SimulatedAdNetworks* AdNetworks();

}  // namespace app
