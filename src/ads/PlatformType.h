// The store a build is made for; the type lives with the flags the games read.
#pragma once

#include "game/shared/PlatformFlags.h"

namespace ads {

using PlatformType = shared::PlatformType;

}  // namespace ads
