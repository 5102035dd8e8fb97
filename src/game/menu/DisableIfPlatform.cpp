/*
 * Checks the build's store against two lists on every enable and switches the object off on a
 * match.
 */
#include "game/menu/DisableIfPlatform.h"

#include <algorithm>

#include "engine/scene/GameObject.h"

namespace menu {

bool DisableIfPlatform::Hides(const std::vector<PlatformType>& platformType,
                              const std::vector<PlatformType>& notType, PlatformType current) {
    auto has = [current](const std::vector<PlatformType>& list) {
        return std::find(list.begin(), list.end(), current) != list.end();
    };
    // An empty notType hides nothing. If it lists only store A, store B is hidden, and A too if
    // platformType names it.
    return has(platformType) || (!notType.empty() && !has(notType));
}

void DisableIfPlatform::OnEnable() {
    if (Hides(platformType, notType, shared::PlatformFlags::Platform()))
        GetGameObject()->SetActive(false);
}

}  // namespace menu
