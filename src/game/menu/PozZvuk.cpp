/*
 * Claims and releases its object through the music rule in PozadinskiZvuk.
 */
#include "game/menu/PozZvuk.h"

#include "game/menu/PozadinskiZvuk.h"

namespace menu {

void PozZvuk::Awake() {
    KeepBackgroundMusic(GetGameObject());
}

void PozZvuk::OnDestroy() {
    ForgetBackgroundMusic(GetGameObject());
}

}  // namespace menu
