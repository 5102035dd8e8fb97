// The background music of the two-page menu. Its object survives scene
// changes; the menus create it once per run, and a second music object
// (from either menu generation) removes itself, so the music never doubles.
#pragma once

#include "engine/scene/Component.h"

namespace menu {

class PozadinskiZvuk : public engine::Component {
public:
    /// The music object that is kept, of either kind; null until one starts.
    static inline engine::GameObject* kept = nullptr;

    void Awake() override;
    void OnDestroy() override;
};

/// Keeps `object` as the run's music or, when another is kept already, destroys it. True when kept.
bool KeepBackgroundMusic(engine::GameObject* object);
/// Forgets `object` when it was the kept music.
void ForgetBackgroundMusic(engine::GameObject* object);

}  // namespace menu
