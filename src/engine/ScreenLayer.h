// Forwards: this header moved to engine/render/ScreenLayer.h.
#pragma once
#include "engine/render/ScreenLayer.h"
