/*
 * Sets the scale on all three axes once, at Start, when isIphoneX is set.
 */
#include "game/menu/DrugiMeniFix.h"

#include "ads/Komunikacija.h"
#include "engine/Transform.h"

namespace menu {

void DrugiMeniFix::Start() {
    if (ads::Komunikacija::isIphoneX)
        GetTransform().SetLocalScale({kTallScale, kTallScale, kTallScale});
}

}  // namespace menu
