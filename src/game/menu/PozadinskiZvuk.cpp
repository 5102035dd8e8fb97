/*
 * Lets one music object exist at a time: the first to wake takes the `kept` slot and survives
 * scene changes, and a later one is destroyed.
 */
#include "game/menu/PozadinskiZvuk.h"

#include "engine/platform/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

namespace menu {

bool KeepBackgroundMusic(engine::GameObject* object) {
    if (PozadinskiZvuk::kept && PozadinskiZvuk::kept != object) {
        engine::Log::Info("Background music plays already; the second copy goes");
        engine::GameObject::Destroy(object);
        return false;
    }
    PozadinskiZvuk::kept = object;
    engine::SceneManager::DontDestroyOnLoad(object);
    return true;
}

void ForgetBackgroundMusic(engine::GameObject* object) {
    // A destroyed duplicate ends up here too and must not clear the slot of the music still
    // playing.
    if (PozadinskiZvuk::kept == object)
        PozadinskiZvuk::kept = nullptr;
}

void PozadinskiZvuk::Awake() {
    KeepBackgroundMusic(GetGameObject());
}

void PozadinskiZvuk::OnDestroy() {
    ForgetBackgroundMusic(GetGameObject());
}

}  // namespace menu
