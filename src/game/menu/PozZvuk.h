// The background music of the one-page start menu: the same rule as the
// two-page menu's music, so the two never play at once.
#pragma once

#include "engine/scene/Component.h"

namespace menu {

class PozZvuk : public engine::Component {
public:
    void Awake() override;
    void OnDestroy() override;
};

}  // namespace menu
