/*
 * Finds or creates the long-lived object and its component, so repeated calls with one engine give
 * the same record.
 */
#include "game/shared/GameSettingsOwner.h"

#include "engine/GameObject.h"

namespace shared {

GameSettings& SharedGameSettings(engine::Engine& engine) {
    engine::Scene& longLived = engine.LongLived();
    engine::GameObject* object = longLived.FindAny(kGameSettingsObject);
    if (!object)
        object = longLived.CreateObject(kGameSettingsObject);
    // Checked apart from the object, which may already exist without this component.
    auto* owner = object->GetComponent<GameSettingsOwner>();
    if (!owner)
        owner = object->AddComponent<GameSettingsOwner>();
    return owner->record;
}

GameSettings& SharedGameSettings() {
    return SharedGameSettings(engine::Engine::Get());
}

}  // namespace shared
