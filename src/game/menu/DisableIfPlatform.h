// Hides its object on the stores it does not belong to: when the build's
// store is in `platformType`, or when `notType` lists stores and this build's
// is not among them.
#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "game/shared/PlatformFlags.h"

namespace menu {

class DisableIfPlatform : public engine::Component {
public:
    using PlatformType = shared::PlatformType;

    std::vector<PlatformType> platformType;
    std::vector<PlatformType> notType;

    void OnEnable() override;
    /// Whether an object with these lists is hidden on `current`.
    static bool Hides(const std::vector<PlatformType>& platformType, const std::vector<PlatformType>& notType,
                      PlatformType current);
};

}  // namespace menu
