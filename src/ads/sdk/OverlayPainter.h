// Moved: the overlays' painter lives in ads/overlay/.
#pragma once
#include "ads/overlay/OverlayPainter.h"
