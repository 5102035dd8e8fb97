// The long-lived services of a run, set up once before the first scene.
#pragma once

#include "ads/sdk/ConsentModule.h"
#include "ads/simulated/SimulatedAdNetworks.h"
#include "engine/Engine.h"

namespace app {

/// Creates the long-lived service objects (they survive every scene change), all at once.
void StartServices(engine::Engine& engine);

/// The same services for a start in a window: what the first scene's first frame uses now
/// (sound, the ad networks with their consent module, the ad manager and Komunikacija), and
/// remote configuration, analytics and earnings (their threads, files and requests) once that
/// frame is on screen, through the main-thread queue as the second frame begins.
void StartServicesAroundFirstFrame(engine::Engine& engine);

/// Stops the ad network's thread, so no late answer reaches an ad unit or the
/// ad manager while the engine destroys them. Call before the engine goes.
void StopServiceThreads();

/// Drops the run's ad networks. Call after the engine is gone and before the
/// program's own statics (the main-thread queue, the log) go, which a network
/// thread left running at exit would still use.
void StopServices();

/// The consent module of the run's AdMob SDK; null while the build has none
/// (then the consent scene's watchdog opens the game).
ads::sdk::ConsentModule* ConsentModule();

/// The run's simulated ad networks; null before the services start.
ads::sdk::SimulatedAdNetworks* AdNetworks();

}  // namespace app
