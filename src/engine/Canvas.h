// Forwards: this header moved to engine/render/Canvas.h.
#pragma once
#include "engine/render/Canvas.h"
