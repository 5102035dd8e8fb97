/*
 * Scales its object once at start, evenly on all axes, when the screen counts as tall.
 */
#include "game/menu/DrugiMeniFix.h"

#include "engine/scene/Transform.h"
#include "game/shared/PlatformFlags.h"

namespace menu {

void DrugiMeniFix::Start() {
    if (shared::PlatformFlags::TallScreen())
        GetTransform().SetLocalScale({kTallScale, kTallScale, kTallScale});
}

}  // namespace menu
