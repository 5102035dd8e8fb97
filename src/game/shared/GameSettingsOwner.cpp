/*
 * Gives callers a reference into the one owner component, so their edits reach the same record
 * without copying back.
 */
#include "game/shared/GameSettingsOwner.h"

#include "game/shared/LongLivedRecord.h"

namespace shared {

GameSettings& SharedGameSettings(engine::Engine& engine) {
    return LongLivedOwner<GameSettingsOwner>(engine, kGameSettingsObject).record;
}

GameSettings& SharedGameSettings() {
    return SharedGameSettings(engine::Engine::Get());
}

}  // namespace shared
