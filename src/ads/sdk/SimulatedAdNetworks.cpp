// Making and attaching the desktop ad networks.
#include "ads/sdk/SimulatedAdNetworks.h"

#include "engine/Engine.h"

namespace ads::sdk {

// Wires one overlay and one network into the consent, AdMob and Yandex objects, and puts the
// overlay on an engine as a screen layer until another engine, or null, is attached.
SimulatedAdNetworks::SimulatedAdNetworks(SimulatedNetworkSettings settings, const std::string& dataDir)
    : overlay(std::make_shared<TestAdOverlay>()),
      network(std::move(settings), dataDir, overlay),
      consent(network, dataDir),
      admob(network, consent),
      yandex(network),
      networks{admob, yandex} {}

SimulatedAdNetworks::~SimulatedAdNetworks() {
    AttachTo(nullptr);
}

void SimulatedAdNetworks::AttachTo(engine::Engine* engine) {
    // An engine that is no longer current is not called, as the stored pointer may have outlived
    // it.
    if (attached && engine::Engine::Current() == attached)
        attached->RemoveScreenLayer(overlay.get());
    attached = engine;
    if (attached)
        attached->AddScreenLayer(overlay.get());
}

}  // namespace ads::sdk
