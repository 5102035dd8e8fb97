// Making and attaching the desktop ad networks.
#include "ads/simulated/SimulatedAdNetworks.h"

#include "engine/Engine.h"

namespace ads::sdk {

SimulatedAdNetworks::SimulatedAdNetworks(SimulatedNetworkSettings settings, const std::string& dataDir)
    : overlay(std::make_shared<TestAdOverlay>()),
      network(std::move(settings), dataDir, overlay),
      consent(network, dataDir),
      admob(network, consent),
      yandex(network),
      networks{admob, yandex} {}

SimulatedAdNetworks::~SimulatedAdNetworks() {
    // The network's jobs call into the SDKs and the consent module, which are
    // destroyed before the network member: its thread stops first.
    network.Stop();
    AttachTo(nullptr);
}

void SimulatedAdNetworks::AttachTo(engine::Engine* engine) {
    if (attached && engine::Engine::Current() == attached)
        attached->RemoveScreenLayer(overlay.get());
    attached = engine;
    if (attached)
        attached->AddScreenLayer(overlay.get());
}

}  // namespace ads::sdk
