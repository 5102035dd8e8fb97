/*
 * Hooks the click sound onto the button of the same object at Start; without a button it logs a
 * warning and stays idle.
 */
#include "game/menu/RegularButtonInstance.h"

#include "engine/platform/Log.h"
#include "engine/render/Canvas.h"
#include "engine/scene/GameObject.h"
#include "game/menu/SoundManager.h"

namespace menu {

void RegularButtonInstance::Start() {
    auto* button = GetGameObject()->GetComponent<engine::Button>();
    if (!button) {
        engine::Log::Warning("RegularButtonInstance on '" + GetGameObject()->Name() + "' has no button");
        return;
    }
    button->AddListener([this] { ButtonClick(); });
}

void RegularButtonInstance::ButtonClick() {
    // The manager is looked up at each click, so it may appear after Start.
    if (playSoundOnClick && SoundManager::instance)
        SoundManager::instance->PlayRegularClickSound();
}

}  // namespace menu
