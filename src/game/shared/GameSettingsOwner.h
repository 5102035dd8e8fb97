// Owns the run's one settings record. The record lives in a component on a
// long-lived object, so it is created with the engine, survives every scene
// change and goes with the engine: each run (and each test's engine) has a
// fresh one. Builders fetch it here once and hand it to the components that
// read it.
#pragma once

#include "engine/Engine.h"
#include "engine/scene/Component.h"
#include "game/shared/GameSettings.h"

namespace shared {

/// Name of the long-lived object that holds the record.
inline constexpr char kGameSettingsObject[] = "GameSettings";

class GameSettingsOwner : public engine::Component {
public:
    GameSettings record;
};

/// The run's settings record, created among the long-lived objects on first use.
GameSettings& SharedGameSettings(engine::Engine& engine);
/// The record of the running engine.
GameSettings& SharedGameSettings();

}  // namespace shared
