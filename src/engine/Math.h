// Forwards: this header moved to engine/math/Math.h.
#pragma once
#include "engine/math/Math.h"
