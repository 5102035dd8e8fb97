/*
 * Keeps one click-sound player alive across scenes and sets the listener volume from the stored
 * sound setting. The first manager to wake claims `instance`; later ones destroy their own object.
 */
#include "game/menu/SoundManager.h"

#include "engine/scene/GameObject.h"
#include "engine/storage/PreferenceStore.h"
#include "game/shared/PrefKeys.h"

namespace menu {

SoundManager* SoundManager::instance = nullptr;

void SoundManager::Awake() {
    if (instance && instance != this) {
        engine::GameObject::Destroy(GetGameObject());
        return;
    }
    instance = this;
    engine::SceneManager::DontDestroyOnLoad(GetGameObject());
    ApplyStoredSound();
}

void SoundManager::OnDestroy() {
    // A destroyed duplicate must not clear the pointer to the manager that stays.
    if (instance == this)
        instance = nullptr;
}

void SoundManager::PlayRegularClickSound() {
    if (regularClickSound)
        regularClickSound->Play();
}

bool SoundManager::ApplyStoredSound() {
    using engine::PlayerPrefs;
    // A missing setting is stored as on first, so the default of 0 below is not what a new player
    // gets.
    if (!PlayerPrefs::HasKey(shared::PrefKeys::kSound))
        PlayerPrefs::SetInt(shared::PrefKeys::kSound, 1);
    bool on = PlayerPrefs::GetInt(shared::PrefKeys::kSound, 0) == 1;
    engine::AudioListener::SetVolume(on ? 1.0f : 0.0f);
    return on;
}

engine::GameObject* CreateSoundManager(engine::Scene& scene) {
    engine::GameObject* object = scene.CreateObject(kSoundManagerObject);
    auto* source = object->AddComponent<engine::AudioSource>();
    source->clip = kClickSound;
    object->AddComponent<SoundManager>()->regularClickSound = source;
    return object;
}

}  // namespace menu
