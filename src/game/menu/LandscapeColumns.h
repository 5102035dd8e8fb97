// The menus' two-column landscape layout lives in common, where the other
// games and the consent screens reach it too; the menus keep their old name.
#pragma once

#include "common/LandscapeColumns.h"

namespace menu {
using kit::LandscapeColumns;
}  // namespace menu
