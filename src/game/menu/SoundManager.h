// The application-wide click sound and the master sound switch. One sound
// manager lives for the whole run: the first one created survives every scene
// change and any later twin removes itself.
#pragma once

#include "engine/scene/Audio.h"
#include "engine/scene/Component.h"
#include "engine/scene/Scene.h"
#include "game/shared/Sounds.h"

namespace menu {

class SoundManager : public engine::Component {
public:
    /// The shared sound manager, or null before one exists.
    static SoundManager* instance;

    engine::AudioSource* regularClickSound = nullptr;

    void Awake() override;
    void OnDestroy() override;
    void PlayRegularClickSound();

    /// Applies the stored "zvuk" to the listener volume: 1 when it is 1, 0 for
    /// any other value; a missing key is stored as 1. Returns true for sound on.
    static bool ApplyStoredSound();
};

/// Name of the sound manager's object.
inline constexpr char kSoundManagerObject[] = "SoundManager";
/// The click every button of the menus plays.
inline constexpr const char* kClickSound = shared::Sounds::kClick;

/// Creates a sound manager object with its click source in `scene`; when one
/// already runs, the new copy removes itself as it wakes.
engine::GameObject* CreateSoundManager(engine::Scene& scene);

}  // namespace menu
