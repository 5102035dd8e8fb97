// Forwards: this header moved to engine/render/ShapeOutline.h.
#pragma once
#include "engine/render/ShapeOutline.h"
